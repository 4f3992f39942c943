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

}  // namespace quillbay
