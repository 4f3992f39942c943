// The stand-in for Google Maps. Any search gives these five places, of which the last two load only on scrolling:
//
//   Harbour Cafe       every field, with its hours behind the drop-down and its histogram on the Reviews tab
//   Corner Kiosk       nothing but a name
//   Lighthouse Museum  its rating in labels only, an open hours table, a background image, its price on the Tickets tab
//   Ghost Diner        never loads
//   Café Zoë           unclaimed, with a website and a phone
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

/// With a `search_term`, the start page leads straight to the results for it.
void install_maps(StandInServer& server, std::string_view search_term = "");

std::string maps_search_url(std::string_view term);

}  // namespace quillbay::test
