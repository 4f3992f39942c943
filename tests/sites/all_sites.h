#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

/// Every stand-in site. With a `search_term`, each start page leads straight to the results for it.
void install_all_sites(StandInServer& server, std::string_view search_term = "");

}  // namespace quillbay::test
