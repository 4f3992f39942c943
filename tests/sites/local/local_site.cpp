#include "sites/local/local_site.h"

#include "base/url.h"

namespace quillbay::test {

void install_local(StandInServer& server, std::string_view search_term) {
    server.serve("www.google.com/webhp", site_file("local/start.html"));
    if (!search_term.empty()) server.redirect("www.google.com/webhp", local_search_url(search_term));
    server.serve("www.google.com/search", site_file("local/results.html"));
    server.serve("www.google.com/places.js", site_file("local/places.js"), "text/javascript; charset=utf-8");
    server.serve("www.google.com/async/place/*", "");
}

std::string local_search_url(std::string_view term) {
    return "https://www.google.com/search?tbm=lcl&q=" + form_encode(term);
}

}  // namespace quillbay::test
