/*
 * Picks the photo of a member from the images on the profile page. It looks in the section whose
 * heading holds the name or, failing that, in the whole main part, and keeps the address of the
 * image with the best score. How high a score must be depends on which of the two was searched.
 */
#include "scraper/linkedin/profile_photo.h"

#include "base/guard.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/photo_score.h"

namespace quillbay::linkedin {
namespace {

constexpr std::string_view MEDIA_IMAGES = "img[src*='media.licdn.com']";
constexpr int MAX_CANDIDATES = 24;

/// The section whose heading names the member.
std::optional<Locator> find_profile_card(const Page& page, std::string_view name) {
    const auto lower_name = to_lower(trim(name));
    // An empty name would be found in every heading, and the first section would pass for the
    // member's card.
    if (lower_name.empty()) return std::nullopt;
    for (const auto& heading : page.locator("main h2").all()) {
        if (!contains(to_lower(first_line(heading.inner_text())), lower_name)) continue;
        const auto card = enclosing_section(heading);
        // The first heading with the name decides: if no section surrounds it, later headings are
        // not tried.
        return card.exists() ? std::optional(card) : std::nullopt;
    }
    return std::nullopt;
}

PhotoCandidate read_candidate(const Locator& image) {
    // The nearest button or link around the image, whose label may name the member when the
    // image's own text does not.
    const auto wrapper = image.locator("xpath=ancestor::*[self::button or self::a][1]");
    // An image that cannot be measured remains a candidate with a default box.
    const auto box = guarded([&] { return image.bounding_box(); }).value_or(playwright::BoundingBox());
    return {
        .src = image.get_attribute("src").value_or(""),
        .label = trim(image.get_attribute("alt").value_or("")) + ' ' + safe_attr(wrapper, "aria-label").value_or(""),
        .width = box.width,
        .height = box.height};
}

std::string choose_photo(const Page& page, std::string_view name) {
    const auto card = find_profile_card(page, name);
    const auto images = card.value_or(page.locator("main").first()).locator(MEDIA_IMAGES);

    std::string best_src;
    // Inside the member's card a score of 0 is enough. Elsewhere other people's images may appear,
    // so at least 10 is needed, which size alone cannot reach.
    int score_to_beat = card ? -1 : CONVINCING_SCORE - 1;
    for (const auto& image : first_matches(images, MAX_CANDIDATES)) {
        const auto candidate = read_candidate(image);
        // An empty score compares as less than any number, so excluded images fail here and the
        // score is read only when it exists. On a tie the earlier image stays.
        if (const auto score = photo_score(candidate, name); score > score_to_beat) {
            score_to_beat = *score;
            best_src = candidate.src;
        }
    }
    return best_src;
}

}  // namespace

std::string extract_profile_photo(const Page& page, std::string_view name) {
    // An error gives the same empty text as a page without a fitting image.
    return guarded([&] { return choose_photo(page, name); });
}

}  // namespace quillbay::linkedin
