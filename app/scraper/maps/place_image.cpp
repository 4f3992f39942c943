#include "scraper/maps/place_image.h"

#include "scraper/maps/settings.h"
#include "scraper/maps/text_rules.h"

namespace quillbay::maps {
namespace {

/// From the element's own style, or else from its parent's.
OptionalText safe_bg_image_url(const Locator& element) {
    for (const auto& styled : {element, element.locator("xpath=..")}) {
        if (auto url = background_image_url(safe_attr(styled, "style", 2s).value_or(""))) return url;
    }
    return std::nullopt;
}

}  // namespace

OptionalText extract_top_image_url(const Page& page) {
    const auto primary = settings::TOP_IMAGE.get();
    auto candidates = settings::TOP_IMAGE_FALLBACKS.get();
    std::erase_if(candidates, [&](const std::string& selector) { return selector.empty() || selector == primary; });
    candidates.insert(candidates.begin(), primary);

    soft_wait(page.locator(primary), ElementState::Attached, 4s);
    for (const auto& selector : candidates) {
        const auto element = page.locator(selector).first();
        if (auto src = safe_attr(element, "src"); is_usable_image_src(src)) return src;
        if (auto url = safe_bg_image_url(element)) return url;
    }
    return std::nullopt;
}

}  // namespace quillbay::maps
