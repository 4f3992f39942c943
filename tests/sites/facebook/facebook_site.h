// The stand-in for Facebook. Its search box leads to a general search. Any Pages search gives these pages among other
// articles; the last three load only on scrolling, and then the feed says that it has ended.
//
//   Harbour Bakery      a vanity link and a bare intro, with every other field on the three About sub-tabs
//   Watchmakers Guild   a people link, and an intro that leaves only the contact sub-tab to be opened
//   Members Only        redirects to the sign-in page
//   Corner Florist      a numeric link, and nothing but what its card says
//   Photography Studio  not yet rated, with its contacts in links only
//
// Two more pages are in no feed, for a test to list in one of its own:
//
//   Ventura Studios     addresses that begin with numbers among the highlights, and its phone on the contact sub-tab
//   Quay Chandlery      a phone in brackets among the highlights, and another on the contact sub-tab
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

/// With a `search_term`, the start page leads straight to the general search for it.
void install_facebook(StandInServer& server, std::string_view search_term = "");

/// The general search, which is not filtered to Pages.
std::string facebook_search_url(std::string_view term);

}  // namespace quillbay::test
