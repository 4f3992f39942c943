#include "scraper/facebook/facebook_results.h"

#include <fmt/format.h>

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/scripts.h"

namespace quillbay::facebook {
namespace {

using playwright::as_list, playwright::as_text, playwright::as_texts, playwright::is_true, playwright::Json,
    playwright::member;

/// A run may scroll once for each page that it wants. From this many pages on, it has a fixed budget.
constexpr std::size_t NO_PAGE_LIMIT = 9999;
constexpr std::size_t SCROLLS_WITHOUT_LIMIT = 400;

/// After this many reads in a row without a new card, the feed is taken to have ended.
constexpr int MAX_STAGNANT_READS = 4;

std::optional<FacebookCardRef> card_from_article(const Json& article) {
    // Every page's card has a Follow button or a count of followers; other articles in the feed have neither.
    const auto raw = as_text(member(article, "text"));
    if (!contains(to_lower(raw), "follow")) return std::nullopt;

    auto text = parse_card_text(raw);
    if (text.name.empty()) return std::nullopt;
    for (const auto& href : as_texts(member(article, "hrefs"))) {
        if (auto page_url = clean_page_url(href)) return FacebookCardRef{std::move(*page_url), std::move(text)};
    }
    return std::nullopt;
}

std::vector<FacebookCardRef> cards_on_page(const Page& page) {
    const auto articles = page.evaluate(scripts::ARTICLES);
    std::vector<FacebookCardRef> cards;
    for (const auto& article : as_list(articles)) {
        if (auto card = guarded([&] { return card_from_article(article); })) cards.push_back(std::move(*card));
    }
    return cards;
}

bool is_end_of_results(const Page& page) {
    return guarded([&] { return is_true(page.evaluate(scripts::END_OF_RESULTS)); });
}

/// One step brings in about a dozen more cards.
void scroll_results(const Page& page) {
    page.evaluate(scripts::SCROLL_RESULTS);
    guarded([&] { page.mouse_wheel(0, 1600); });
    pause_for(1.8s);
}

}  // namespace

std::vector<FacebookCardRef> collect_facebook_cards(const Page& page, std::optional<std::size_t> max_pages,
                                                    const SkipSet& existing_urls, const StopFlag& stop_flag,
                                                    const std::function<void(std::string)>& log) {
    const auto target = std::max<std::size_t>(1, max_pages.value_or(NO_PAGE_LIMIT));
    const auto scroll_budget = target < NO_PAGE_LIMIT ? target : SCROLLS_WITHOUT_LIMIT;

    std::vector<FacebookCardRef> cards;
    std::set<std::string> seen_urls;
    std::size_t new_pages = 0;
    int stagnant_reads = 0;
    for (std::size_t scrolls = 0; !stop_flag.is_set(); scroll_results(page)) {
        // Asked before the read, since the last cards arrive together with the text that ends the feed.
        const bool has_ended = is_end_of_results(page);
        ++stagnant_reads;
        for (auto& card : cards_on_page(page)) {
            if (!seen_urls.insert(card.page_url).second) continue;
            if (!existing_urls.contains(card.page_url)) ++new_pages;
            cards.push_back(std::move(card));
            stagnant_reads = 0;
        }

        if (new_pages >= target) break;
        if (has_ended) {
            log("Reached the end of Facebook search results.");
            break;
        }
        if (stagnant_reads >= MAX_STAGNANT_READS) {
            log("No more new Pages loaded after scrolling.");
            break;
        }
        if (++scrolls > scroll_budget) break;
        log(fmt::format("Scrolling results ({}) — {} new page(s) of {} collected...", scrolls, new_pages, target));
    }
    return cards;
}

}  // namespace quillbay::facebook
