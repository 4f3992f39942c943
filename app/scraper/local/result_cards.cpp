/*
 * Collects the place cards of the results page in the tab, either all of them by scrolling or a
 * small sample to recognise the page by. Both go through CardCollector, which rereads the rows on
 * each pass and keeps those whose key is new. The full collection alternates passes with scroll
 * steps until a limit, the end-of-list text or a run of passes without a new card stops it. The
 * sample is a single pass, and its keys are what paging compares before and after a step.
 */
#include "scraper/local/result_cards.h"

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/clean_text.h"
#include "scraper/local/list_scrolling.h"
#include "scraper/local/paging_rules.h"
#include "scraper/local/scripts.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

using playwright::is_true;

constexpr std::string_view PLACE_LINK = "a[href*='/maps/'], a[href*='maps.google']";

/// After this many passes in a row without a new card, the list is taken to have ended.
constexpr int MAX_STAGNANT_ROUNDS = 5;
// Used as the collector's limit, so it counts accepted cards: sponsored rows and repeats do not
// use it up.
constexpr std::size_t SAMPLE_SIZE = 5;

/// Gathers the cards of one page, in as many passes as the caller makes.
class CardCollector {
public:
    /// A limit of 0 is none.
    CardCollector(Page page, std::optional<std::size_t> limit)
        : page_(std::move(page)), limit_(limit == 0U ? std::nullopt : limit) {}

    /// Reads the rows that the page has now, and tells whether one was new.
    bool read_pass() {
        const auto before = cards_.size();
        for (const auto& selector : row_selectors_) {
            // The rows are fetched afresh, so cards known from earlier passes come by again and
            // are dropped by their key. A row that cannot be read is skipped and has another
            // chance on the next pass.
            for (const auto& row : guarded([&] { return page_.locator(selector).all(); })) {
                if (is_full()) break;
                if (auto card = guarded([&] { return read_row(row); })) add(std::move(*card));
            }
            if (cards_.empty()) continue;
            // The selectors match nested elements of the same rows, so the first that gives a card stays the only one.
            row_selectors_ = Texts{selector};
            break;
        }
        return cards_.size() > before;
    }

    // An empty limit equals no size, so without a limit this stays false. Equality is enough
    // because cards are added one at a time, with a check before each.
    bool is_full() const { return cards_.size() == limit_; }
    const std::vector<LocalCardRef>& cards() const { return cards_; }
    const Texts& keys() const { return keys_; }

private:
    /// None for a sponsored row.
    std::optional<LocalCardRef> read_row(const Locator& row) const {
        const auto text = row.inner_text(1500ms);
        const auto is_marked = [&] { return is_true(row.evaluate(scripts::HAS_SPONSORED_MARK)); };
        // The text is checked first, which saves a call into the page when it already tells. If
        // the script fails, the row is not taken as sponsored on its account.
        if (is_sponsored_listing_text(text) || guarded(is_marked)) return std::nullopt;

        auto name = safe_text(row.locator(name_selector_), 1s).value_or(clean_text(first_line(text)).value_or(""));
        auto place_url = normalize_href(page_.url(), safe_attr(row.locator(PLACE_LINK), "href")).value_or("");
        return LocalCardRef{
            .name = collapse_spaces(name),
            .place_url = place_url,
            .coordinates = parse_lat_lng(place_url),
            .data_cid = row.get_attribute("data-cid"),
            .place_id = place_id_from_btn_id(safe_attr(row.locator(click_selector_), "id").value_or(""))};
    }

    void add(LocalCardRef card) {
        const bool has_identifier = !card.place_url.empty() || has_text(card.data_cid) || has_text(card.place_id);
        // A nameless row needs an address or an id. A row with a name needs at least two
        // characters, and an identifier does not make up for a shorter one.
        if (card.name.empty() ? !has_identifier : text_length(card.name) < 2) return;

        auto key = dedupe_key(card);
        if (is_one_of(key, keys_)) return;
        keys_.push_back(std::move(key));
        // Keys and cards grow together, so this is the card's place in the result, counted from 1.
        card.position = static_cast<int>(keys_.size());
        if (card.name.empty()) card.name = stand_in_name(card.position);
        cards_.push_back(std::move(card));
    }

    Page page_;
    std::optional<std::size_t> limit_;
    // Holds all configured selectors until one yields a card, and from then on just that one.
    Texts row_selectors_ = settings::row_selectors();
    std::string name_selector_ = settings::CARD_NAME.get();
    std::string click_selector_ = settings::CARD_CLICK.get();

    std::vector<LocalCardRef> cards_;
    Texts keys_;
};

std::string wrong_page_hint(std::string_view url) {
    if (is_local_serp_url(url)) return "";
    return " Current URL does not look like Google Business (udm=1): " + text_prefix(url, 120);
}

}  // namespace

NoCardsFound::NoCardsFound(std::string_view url)
    : std::runtime_error(
          "No Google Business result cards found. Open Google Business, run a query, wait for the "
          "listing, then click Start." +
          wrong_page_hint(url)) {}

std::vector<LocalCardRef> collect_local_cards(const Page& page, std::optional<std::size_t> max_results) {
    // The wait goes by the first configured selector alone, so that one has to match the rows: if
    // nothing of it shows within 8 seconds, the result is empty.
    const auto first_row = page.locator(settings::row_selectors().front()).first();
    if (!succeeds([&] { first_row.wait_for(ElementState::Visible, 8s); })) return {};

    const auto end_of_list_text = settings::END_OF_LIST_TEXT.get();
    CardCollector collector(page, max_results);
    // Scrolling is the loop's step, so the first pass reads the list before it moves. With new
    // cards in passes 1 and 2 and none from 3 to 7, the count reaches 5 and pass 7 is the last.
    for (int stagnant_rounds = 0;; scroll_list_a_step(page)) {
        stagnant_rounds = collector.read_pass() ? 0 : stagnant_rounds + 1;
        // Tested after the pass, so that cards which arrived together with the end-of-list text
        // are still collected.
        if (collector.is_full() || stagnant_rounds >= MAX_STAGNANT_ROUNDS ||
            shows_text(page.locator("body"), end_of_list_text)) {
            return collector.cards();
        }
    }
}

Texts sample_card_identities(const Page& page) {
    CardCollector collector(page, SAMPLE_SIZE);
    collector.read_pass();
    return collector.keys();
}

}  // namespace quillbay::local
