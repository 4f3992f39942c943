#include "scraper/page_reading.h"

#include "base/guard.h"
#include "scraper/clean_text.h"

namespace quillbay {

void soft_wait(const Locator& matches, ElementState state, Milliseconds timeout) {
    guarded([&] { matches.first().wait_for(state, timeout); });
}

OptionalText safe_text(const Locator& matches, Milliseconds timeout) {
    const auto element = matches.first();
    return guarded([&] { return element.exists() ? clean_text(element.inner_text(timeout)) : std::nullopt; });
}

OptionalText safe_attr(const Locator& matches, std::string_view attribute, Milliseconds timeout) {
    const auto element = matches.first();
    return guarded([&] { return element.exists() ? element.get_attribute(attribute, timeout) : std::nullopt; });
}

bool shows_text(const Locator& matches, std::string_view text, Milliseconds timeout) {
    const auto element = matches.first();
    return guarded([&] { return element.exists() && contains(element.inner_text(timeout), text); });
}

std::vector<Locator> first_matches(const Locator& matches, int limit) {
    const int count = std::min(limit, guarded([&] { return matches.count(); }));
    std::vector<Locator> elements;
    elements.reserve(count);
    for (int index = 0; index < count; ++index) elements.push_back(matches.nth(index));
    return elements;
}

}  // namespace quillbay
