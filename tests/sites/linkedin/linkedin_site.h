// The stand-in for LinkedIn. Any people search gives two pages, and Next is disabled on the second.
//
// The first page has cards, of which the last two mount only on scrolling:
//
//   Amara Okafor  every field: headed sections that mount on scrolling, shortened texts, the contact dialog
//   Ben Tan       the older layout, whose sections have ids and no headings; no contact link
//   Mallory       a link to another host
//   Wendy Walsh   her profile redirects to a security check
//   Chloé Martin  sections without lists
//
// The second page has no cards, only links: Amara Okafor again, Dev Patel, and Eva Lind, whose link has no text.
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

/// With a `search_term`, the start page leads straight to the results for it.
void install_linkedin(StandInServer& server, std::string_view search_term = "");

std::string linkedin_search_url(std::string_view term);

}  // namespace quillbay::test
