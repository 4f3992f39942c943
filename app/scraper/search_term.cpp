#include "scraper/search_term.h"

#include "base/guard.h"

namespace quillbay {

OptionalText term_unless(std::initializer_list<std::string_view> site_names, std::string_view text) {
    auto term = trim(text);
    return is_one_of(to_lower(term), site_names) ? std::nullopt : non_empty(std::move(term));
}

OptionalText read_search_box(const Page& page, const Texts& input_selectors) {
    for (const auto& selector : input_selectors) {
        if (selector.empty()) continue;
        const auto box = page.locator(selector).first();
        if (auto term =
                guarded([&] { return box.exists() ? non_empty(trim(box.input_value(1500ms))) : std::nullopt; })) {
            return term;
        }
    }
    return std::nullopt;
}

OptionalText read_search_term(const Page& page, const SearchTermSources& sources) {
    if (auto term = read_search_box(page, sources.input_selectors)) return term;
    if (auto term = guarded([&] { return sources.from_url(page.url()); })) return term;
    return guarded([&] { return sources.from_title(page.title()); });
}

}  // namespace quillbay
