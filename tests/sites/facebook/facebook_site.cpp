/*
 * Answers for Facebook with pages from files, a sign-in redirect for one page and a handler for
 * numeric profiles. The address and the search term lead to the same search URL, which
 * `facebook_search_url` builds for both the redirect and the tests.
 */
#include "sites/facebook/facebook_site.h"

#include <httplib.h>

#include "base/url.h"

namespace quillbay::test {
namespace {

/// A page's file holds one template for its intro and one for each About sub-tab that has anything to show.
std::string page_file(const std::string& name) {
    // The second file is shared by the pages, so a change to it affects each one built here.
    return site_file("facebook/" + name) + site_file("facebook/show_sub_tab.html");
}

}  // namespace

void install_facebook(StandInServer& server, std::string_view search_term) {
    server.serve("www.facebook.com/", site_file("facebook/start.html"));
    // This relies on the later entry for the address taking over from the start page above.
    if (!search_term.empty()) server.redirect("www.facebook.com/", facebook_search_url(search_term));
    server.serve("www.facebook.com/search/top/", site_file("facebook/general_search.html"));
    server.serve("www.facebook.com/search/pages/", site_file("facebook/results.html"));
    server.serve("www.facebook.com/login/", site_file("facebook/login.html"));

    server.serve("www.facebook.com/HarbourBakery", page_file("harbour_bakery.html"));
    server.redirect("www.facebook.com/MembersOnly", "https://www.facebook.com/login/?next=MembersOnly");
    server.serve("www.facebook.com/photography-studio", page_file("photography_studio.html"));
    server.serve("www.facebook.com/VenturaStudios", page_file("ventura_studios.html"));
    server.serve("www.facebook.com/QuayChandlery", page_file("quay_chandlery.html"));
    server.on("www.facebook.com/profile.php", [](const httplib::Request& request, httplib::Response& response) {
        // Profiles share one path and differ only in `id`, and an unknown one gets an almost empty
        // page.
        const bool is_guild = request.get_param_value("id") == "1001";
        response.set_content(is_guild ? page_file("watchmakers_guild.html") : "<main>Nothing here yet</main>",
                             "text/html; charset=utf-8");
    });
}

std::string facebook_search_url(std::string_view term) {
    // Encoding keeps a blank or an ampersand in the term inside `q`.
    return "https://www.facebook.com/search/top/?q=" + form_encode(term);
}

}  // namespace quillbay::test
