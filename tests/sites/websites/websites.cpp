#include "sites/websites/websites.h"

namespace quillbay::test {

void install_websites(StandInServer& server) {
    server.serve("harbour.sites.test/", site_file("websites/harbour.html"));
    server.redirect("lighthouse.sites.test/", "https://lighthouse.sites.test/en/");
    server.serve("lighthouse.sites.test/en/", site_file("websites/lighthouse.html"));
    server.serve("zoe.sites.test/", site_file("websites/zoe.html"));

    for (const auto* route : {"lh3.googleusercontent.com/*", "media.licdn.com/*"}) {
        server.serve(route, site_file("websites/photo.jpg"), "image/jpeg");
    }
}

}  // namespace quillbay::test
