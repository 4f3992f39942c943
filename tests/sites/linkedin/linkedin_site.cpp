/*
 * Answers for LinkedIn with a people search on one address and a fixed answer for each profile.
 * The profiles that only need to show a gap are written inline.
 */
#include "sites/linkedin/linkedin_site.h"

#include <httplib.h>

#include "base/url.h"

namespace quillbay::test {

void install_linkedin(StandInServer& server, std::string_view search_term) {
    // The start page and the results share this address, and `keywords` tells them apart. The term
    // is copied into the handler, which runs after this call, when the view's text may be gone.
    server.on("www.linkedin.com/search/results/people/",
              [term = std::string(search_term)](const httplib::Request& request, httplib::Response& response) {
                  const bool has_searched = request.has_param("keywords");
                  // The target carries `keywords`, so the redirect cannot loop.
                  if (!has_searched && !term.empty()) return response.set_redirect(linkedin_search_url(term));
                  response.set_content(site_file(has_searched ? "linkedin/results.html" : "linkedin/start.html"),
                                       "text/html; charset=utf-8");
              });

    server.serve("www.linkedin.com/in/amara-okafor*", site_file("linkedin/amara_okafor.html"));
    server.serve("www.linkedin.com/in/ben-tan", site_file("linkedin/ben_tan.html"));
    // The target is answered by the checkpoint entry below.
    server.redirect("www.linkedin.com/in/wendy-walsh", "/checkpoint/challenge?next=/in/wendy-walsh");
    server.serve("www.linkedin.com/checkpoint/*", "<main><h1>Security check</h1><p>Are you a person?</main>");
    server.serve("www.linkedin.com/in/chloe-martin", site_file("linkedin/chloe_martin.html"));
    server.serve("www.linkedin.com/in/dev-patel", "<main><h1>Dev Patel</h1><p>Founder @ Patel Tools<p>Bay Area</main>");
    // The page has no main heading, so it gives no name.
    server.serve("www.linkedin.com/in/eva-lind-1a2b3c4d", "<main><h2>Activity</h2></main>");
}

std::string linkedin_search_url(std::string_view term) {
    return "https://www.linkedin.com/search/results/people/?keywords=" + form_encode(term);
}

}  // namespace quillbay::test
