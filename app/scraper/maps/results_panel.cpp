#include "scraper/maps/results_panel.h"

#include <set>

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/maps/scripts.h"
#include "scraper/maps/settings.h"
#include "scraper/scrolling.h"

namespace quillbay::maps {
namespace {

/// After this many passes in a row without a new card, the list is taken to have ended.
constexpr int MAX_STAGNANT_ROUNDS = 4;

void bring_up_feed(const Page& page, const Locator& feed) {
    const auto step_back = [&] {
        page.go_back();
        feed.wait_for(ElementState::Visible, 4s);
    };
    if (succeeds([&] { feed.wait_for(ElementState::Visible, 3s); }) || succeeds(step_back)) return;
    throw std::runtime_error(
        "Search results panel ('div[role=feed]') is not visible on page. Please perform a search on Google Maps "
        "first.");
}

}  // namespace

std::vector<CardRef> collect_all_cards(const Page& page, std::optional<std::size_t> max_results) {
    const auto feed = page.locator(settings::FEED.get());
    const auto links = feed.locator(settings::CARD_LINK.get());
    const auto end_of_list_text = settings::END_OF_LIST_TEXT.get();
    const auto scroll_feed = [&](int distance) { feed.evaluate(scripts::SCROLL_BY, distance); };
    bring_up_feed(page, feed);

    std::vector<CardRef> cards;
    std::set<std::string> seen_urls;
    for (int stagnant_rounds = 0;; human_like_scroll(scroll_feed)) {
        ++stagnant_rounds;
        for (const auto& link : links.all()) {
            const auto href = link.get_attribute("href");
            if (!has_text(href) || !seen_urls.insert(*href).second) continue;
            cards.push_back({link.get_attribute("aria-label").value_or(""), *href, parse_lat_lng(*href)});
            if (cards.size() == max_results) return cards;
            stagnant_rounds = 0;
        }
        if (contains(feed.inner_text(), end_of_list_text) || stagnant_rounds >= MAX_STAGNANT_ROUNDS) return cards;
    }
}

}  // namespace quillbay::maps
