/*
 * Opens the detail box of one card and makes sure that it shows that card's place. `open_card`
 * notes the title on display, clicks the card by its ids, its name or its position, and then polls
 * until title, address and website no longer belong to the previous place. The caller must pass
 * what was read from that previous place, since the comparison rests on it.
 */
#include "scraper/local/card_selection.h"

#include <fmt/format.h>

#include "base/guard.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

constexpr int MAX_ROWS_SEARCHED = 80;

bool click_if_present(const Locator& matches) {
    const auto target = matches.first();
    // The test for existence comes first, so an absent element is given up at once instead of
    // using up the four seconds of the click.
    return guarded([&] { return target.exists(); }) && succeeds([&] { target.click({.timeout = 4s}); });
}

bool click_row(const Locator& row) {
    const auto button = row.locator(settings::CARD_CLICK.get());
    return click_if_present(guarded([&] { return button.exists(); }) ? button : row);
}

Texts identifier_selectors(const LocalCardRef& card) {
    Texts selectors;
    if (has_text(card.place_id)) {
        const auto with_id = attribute_selector("id", "pv-" + *card.place_id);
        // The click setting may be a list with commas. Without ":is(...)" the id would apply only
        // to the last selector of that list. The plain id follows for an element that the setting
        // does not cover.
        selectors = {fmt::format(":is({}){}", settings::CARD_CLICK.get(), with_id), with_id};
    }
    if (has_text(card.data_cid)) selectors.push_back(attribute_selector("data-cid", *card.data_cid));
    return selectors;
}

bool click_by_name(const Locator& rows, std::string_view name) {
    const auto wanted_name = to_lower(name);
    for (const auto& row : first_matches(rows, MAX_ROWS_SEARCHED)) {
        // The first row that contains the name settles the matter: if its click fails, no later
        // row of this selector is tried. Each row gets at most 800 ms to give its text.
        if (contains(to_lower(safe_text(row, 800ms).value_or("")), wanted_name)) return click_row(row);
    }
    return false;
}

bool click_card(const Page& page, const LocalCardRef& card) {
    // From the surest way to the weakest: ids, then the name, then the position.
    for (const auto& selector : identifier_selectors(card)) {
        if (click_if_present(page.locator(selector))) return true;
    }
    const auto row_selectors = settings::row_selectors();
    for (const auto& selector : row_selectors) {
        // An empty name is contained in any text and would select the first row, so such a card
        // goes on to its position.
        if (!card.name.empty() && click_by_name(page.locator(selector), card.name)) return true;
    }
    return std::ranges::any_of(row_selectors, [&](const std::string& selector) {
        // Positions start from 1 and `nth` from 0, so position 3 is `nth(2)`; a card without a
        // position falls back to the first row.
        return click_row(page.locator(selector).nth(std::max(0, card.position - 1)));
    });
}

std::string title_of(const DetailBox& box) {
    return box.text_of(settings::TITLE).value_or("");
}

bool has_title_of_card(const DetailBox& box, const LocalCardRef& card, const std::string& previous_title) {
    const auto title = title_of(box);
    if (!name_matches(title, card.name)) return false;
    // The title stays as it was when the place was already on display.
    return title != previous_title || guarded([&] { return box.page().locator(SELECTED_CARD).exists(); });
}

bool has_new_rows(const DetailBox& box, const PreviousPlace& previous) {
    // The address is compared only if the previous place had a real one. The new one must then be
    // real as well, since an empty row may just mean that the box is still loading.
    if (looks_like_physical_address(previous.address)) {
        const auto address = box.any_labelled_value(ADDRESS_LABEL);
        if (!looks_like_physical_address(address) || is_stale_value(address, previous.address)) return false;
    }
    return !is_stale_value(box.any_labelled_value(WEBSITE_LABEL), previous.website);
}

/// False only when the box is known to be left on another place. A wait may also run out on the right one, such as a
/// place without an address, or a branch with its neighbour's website.
bool wait_for_detail_refresh(const Page& page, const LocalCardRef& card, const std::string& previous_title,
                             const PreviousPlace& previous) {
    const auto has_refreshed = [&] {
        const DetailBox box(page);
        return has_title_of_card(box, card, previous_title) && has_new_rows(box, previous);
    };
    if (poll_until(10s, 0.2s, has_refreshed)) return true;

    const auto title = title_of(DetailBox(page));
    return title.empty() || title != previous_title || name_matches(title, card.name) ||
           card.name == stand_in_name(card.position);
}

}  // namespace

DetailBox open_card(const Page& page, const LocalCardRef& card, const PreviousPlace& previous) {
    // Must be read before the click, or there would be nothing to tell the old title from the new
    // one.
    const auto previous_title = title_of(DetailBox(page));
    // A failed click skips the wait, and both failures end in the same exception, so a returned
    // box has passed both steps.
    if (!click_card(page, card) || !wait_for_detail_refresh(page, card, previous_title, previous)) {
        throw std::runtime_error(fmt::format("Could not open detail box for '{}'", card.name));
    }
    random_pause(0.35s, 0.75s);
    return DetailBox(page);
}

}  // namespace quillbay::local
