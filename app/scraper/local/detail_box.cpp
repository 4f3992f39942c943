/*
 * Finds the part of the page that shows one place and reads texts, links and labelled rows from
 * it. The panel is chosen once, on construction, and the reads inside the box start from it, while
 * the wary read of rows near the title runs a script on the whole page. Failed row reads count as
 * no rows, so callers can go on to their next source.
 */
#include "scraper/local/detail_box.h"

#include "base/guard.h"
#include "base/lists.h"
#include "playwright/script_value.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/scripts.h"

namespace quillbay::local {
namespace {

using playwright::as_texts;

constexpr std::string_view LABELLED_ROW = "div.HIIRYc[jsname='dXj7Kb'], div.HIIRYc.blI7Cb";
constexpr std::string_view ANCESTOR_WITH_ROWS =
    "xpath=ancestor::div[.//div[contains(@jsname,'dXj7Kb') or contains(@class,'HIIRYc')]][1]";
// The ancestor axis counts outwards from the title, so last() picks the farthest of the eight
// nearest divs that holds no row of the list.
constexpr std::string_view WIDEST_ANCESTOR_WITHOUT_LIST =
    "xpath=ancestor::div[position()<=8][not(.//div[contains(@class,'VkpGBb') or contains(@class,'uMdZh')])][last()]";
constexpr std::size_t MAX_ROWS = 40;

Locator locate_panel(const Page& page) {
    const auto title = page.locator(DETAIL_TITLE).first();
    std::vector candidates{title.locator(ANCESTOR_WITH_ROWS)};
    for (const auto* container : {"div.RorkHe", "div.VTMWGb", "div.smW1Ld", "div.wDYxhc"}) {
        candidates.push_back(page.locator(container).filter_has(DETAIL_TITLE));
    }
    for (const auto& candidate : candidates) {
        // One that takes in the list would give the values of other places.
        auto panel = candidate.first();
        // A candidate whose check throws counts as unfit, and the next one is tried.
        if (guarded([&] { return panel.exists() && !panel.locator(LIST_ROW).exists(); })) return panel;
    }
    return title.locator(WIDEST_ANCESTOR_WITHOUT_LIST);
}

}  // namespace

// The panel is located from page_, not from the moved parameter. This relies on page_ being
// declared before panel_, since members are initialised in that order.
DetailBox::DetailBox(Page page) : page_(std::move(page)), panel_(locate_panel(page_)) {}

OptionalText DetailBox::text_of(const TextSetting& selector) const {
    const auto written = selector.get();
    return written.empty() ? std::nullopt : safe_text(panel_.locator(written));
}

OptionalText DetailBox::link_of(const TextSetting& selector) const {
    const auto written = selector.get();
    return written.empty() ? std::nullopt : safe_attr(panel_.locator(written), "href");
}

OptionalText DetailBox::labelled_value(std::string_view label) const {
    auto rows = guarded([&] { return panel_.locator(LABELLED_ROW).all_inner_texts(); });
    return find_labelled_value(first_n(std::move(rows), MAX_ROWS), label);
}

OptionalText DetailBox::labelled_value_near_title(std::string_view label) const {
    const auto rows = guarded([&] { return as_texts(page_.evaluate(scripts::LABELLED_ROWS, LABELLED_ROW)); });
    // These rows may belong to other content, so a value that merely contains an invitation is
    // dropped as well.
    return find_labelled_value_warily(rows, label);
}

OptionalText DetailBox::any_labelled_value(std::string_view label) const {
    if (auto value = labelled_value(label)) return value;
    return labelled_value_near_title(label);
}

}  // namespace quillbay::local
