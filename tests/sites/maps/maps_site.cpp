#include "sites/maps/maps_site.h"

#include "base/url.h"

namespace quillbay::test {

void install_maps(StandInServer& server, std::string_view search_term) {
    server.serve("www.google.com/maps", site_file("maps/start.html"));
    if (!search_term.empty()) server.redirect("www.google.com/maps", maps_search_url(search_term));
    server.serve("www.google.com/maps/search/*", site_file("maps/results.html"));

    server.serve("www.google.com/maps/place/harbour-cafe/*", site_file("maps/harbour_cafe.html"));
    server.serve("www.google.com/maps/place/corner-kiosk/*", site_file("maps/corner_kiosk.html"));
    server.serve("www.google.com/maps/place/lighthouse-museum/*", site_file("maps/lighthouse_museum.html"));
    server.fail("www.google.com/maps/place/ghost-diner/*");
    server.serve("www.google.com/maps/place/cafe-zoe/*", site_file("maps/cafe_zoe.html"));
}

std::string maps_search_url(std::string_view term) {
    return "https://www.google.com/maps/search/" + form_encode(term) + "/";
}

}  // namespace quillbay::test
