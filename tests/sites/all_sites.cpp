#include "sites/all_sites.h"

#include "sites/facebook/facebook_site.h"
#include "sites/linkedin/linkedin_site.h"
#include "sites/local/local_site.h"
#include "sites/maps/maps_site.h"
#include "sites/service/web_service.h"
#include "sites/websites/websites.h"

namespace quillbay::test {

void install_all_sites(StandInServer& server, std::string_view search_term) {
    install_websites(server);
    install_facebook(server, search_term);
    install_local(server, search_term);
    install_maps(server, search_term);
    install_linkedin(server, search_term);
    install_web_service(server);
}

}  // namespace quillbay::test
