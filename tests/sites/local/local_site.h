// The stand-in for Google's local finder. Any search gives these three pages, and empty ones after them:
//
//   1  (an advertisement)
//      Harbour Cafe   every field, with its week in the Hours dialog, which blocks the list; its row comes twice
//      Café Zoë       unclaimed; its box shows the new title long before the new rows, and its week inside the box
//      Ghost Diner    its box never opens
//   2  Harbour Cafe   once more
//      Farm 2 Table   no rating and no hours, and texts that look like a price and a review count
//      1919           loads only on scrolling; its id holds a quote, and its fields come from the fallbacks
//   3  Corner Kiosk   nothing but an address; the page has no Next, only links to the earlier ones
//
// A click on a row requests www.google.com/async/place/<the row's name>.
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

/// With a `search_term`, the start page leads straight to the results for it.
void install_local(StandInServer& server, std::string_view search_term = "");

std::string local_search_url(std::string_view term);

}  // namespace quillbay::test
