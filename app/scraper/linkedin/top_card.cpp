/*
 * Fills the top of a profile from the most dependable source down. A heading gives the name, the
 * text of the main column gives the counts and whatever fields are empty, and configured selectors
 * are asked only for what is still missing. The photo comes last because it is looked up by the
 * name.
 */
#include "scraper/linkedin/top_card.h"

#include "base/guard.h"
#include "base/lists.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/profile_photo.h"
#include "scraper/linkedin/profile_text.h"
#include "scraper/linkedin/settings.h"

namespace quillbay::linkedin {
namespace {

constexpr std::size_t MAX_NAME_HEADINGS = 8;

OptionalText read_name(const Locator& headings) {
    for (const auto& text : first_n(guarded([&] { return headings.all_inner_texts(); }), MAX_NAME_HEADINGS)) {
        // Only the first line of a heading is considered; one that cannot be a name is passed over
        // and the next is tried.
        if (auto name = first_line(text); is_name_heading(name)) return name;
    }
    return std::nullopt;
}

std::string text_of(const Page& page, std::string_view selector) {
    return selector.empty() ? "" : guarded([&] { return first_text(page.locator(selector)); });
}

}  // namespace

void extract_top_card(const Page& page, LinkedInProfile& profile) {
    if (auto name = read_name(page.locator(settings::NAME.get()))) profile.name = std::move(name);
    // Needs the name from the heading first: the reader then recognises the line that repeats it
    // instead of choosing a name by position.
    apply_top_card_text(profile, text_of(page, "main"));
    if (!has_text(profile.title)) profile.title = text_of(page, settings::HEADLINE.get());
    if (!has_text(profile.location)) profile.location = text_of(page, settings::LOCATION.get());
    if (!has_text(profile.company)) profile.company = text_of(page, settings::COMPANY_TOP.get());
    profile.picture = extract_profile_photo(page, profile.name.value_or(""));
}

}  // namespace quillbay::linkedin
