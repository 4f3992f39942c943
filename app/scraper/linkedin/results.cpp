/*
 * Collects the people on a search results page as cards, one for each profile address. The
 * container selectors are tried in order until one gives a card; if none does, every profile link
 * on the page is read as a card of its own. Both ways end in `add_card`, which settles the address
 * first, reads the text after that, and updates the cards and counters of the shared result. Each
 * element is read under its own guard, so a failure costs one card and not the page.
 */
#include "scraper/linkedin/results.h"

#include <functional>

#include "base/guard.h"
#include "scraper/linkedin/addresses.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/settings.h"

namespace quillbay::linkedin {
namespace {

// Takes the settings once for each collected page, so all its cards are read with the same
// selectors.
struct CardSelectors {
    Texts containers = settings::CARD_SELECTORS.get();
    std::string link = settings::CARD_LINK.get();
    std::string name = settings::CARD_NAME.get();
    std::string headline = settings::CARD_HEADLINE.get();
    std::string location = settings::CARD_LOCATION.get();
    std::string summary = settings::CARD_SUMMARY.get();
};

/// The card's lines, and from its elements whatever the lines leave open.
CardText read_card(const Locator& card, const CardSelectors& selectors) {
    auto text = parse_search_card_text(card.inner_text());
    // The name element comes first, then the link's own text. These reads have no guard of their
    // own, so a failure here drops the card, whereas a failure in the optional fields below just
    // leaves the field empty.
    for (const auto& selector : {selectors.name, selectors.link}) {
        if (text.name.empty()) text.name = first_line(first_text(card.locator(selector)));
    }
    const auto text_of = [&](const auto& selector) {
        return guarded([&] { return first_text(card.locator(selector)); });
    };
    if (text.title.empty()) text.title = text_of(selectors.headline);
    if (text.location.empty()) text.location = text_of(selectors.location);
    if (text.company_snippet.empty()) text.company_snippet = company_from_snippet(text_of(selectors.summary));
    return text;
}

CardText read_anchor(const Locator& anchor) {
    const auto raw = anchor.inner_text();
    auto text = parse_search_card_text(raw);
    // A link has no inner elements to consult, so its first line stands in for the name when the
    // parser finds none.
    if (text.name.empty()) text.name = first_line(raw);
    return text;
}

bool should_keep_card(const LinkedInCardRef& card) {
    return contains(card.profile_url, "/in/") && !trim(card.name).empty();
}

/// Adds the card behind `link`, unless its profile has one already.
void add_card(LinkedInCollectResult& result, const Locator& link, const std::function<CardText()>& read_text) {
    const auto url = link.exists() ? linked_profile_url(link) : std::nullopt;
    // Checked before `read_text` is called, so a second link to the same profile costs no further
    // reading of the page. It also keeps the addresses in `cards` unique.
    if (!url || std::ranges::count(result.cards, *url, &LinkedInCardRef::profile_url) > 0) return;
    ++result.candidates_with_link;

    LinkedInCardRef card{read_text(), *url};
    // Last resort: the name is derived from the address, and the card is dropped only if that is
    // blank too.
    if (card.name.empty()) card.name = name_from_profile_url(*url);
    if (should_keep_card(card)) {
        result.cards.push_back(std::move(card));
    } else {
        ++result.discarded_no_name;
    }
}

}  // namespace

LinkedInCollectResult collect_linkedin_cards(const Page& page) {
    LinkedInCollectResult result{.page_url = page.url()};
    result.not_people_search = !is_people_search_url(result.page_url);
    const CardSelectors selectors;
    scroll_search_page(page);

    for (const auto& container : selectors.containers) {
        const auto cards = page.locator(container).all();
        result.card_nodes_matched += cards.size();
        for (const auto& card : cards) {
            const auto link = card.locator(selectors.link).first();
            guarded([&] { add_card(result, link, [&] { return read_card(card, selectors); }); });
        }
        // Stops at the first selector that gave a card. Matches without a usable link or name do
        // not count, and the next selector is tried.
        if (!result.cards.empty()) return result;
    }

    result.used_anchor_fallback = true;
    const auto anchors = page.locator(selectors.link).all();
    // Takes the larger number and not the sum: 12 containers without a card and 20 links give 20.
    result.card_nodes_matched = std::max(result.card_nodes_matched, anchors.size());
    for (const auto& anchor : anchors) guarded([&] { add_card(result, anchor, [&] { return read_anchor(anchor); }); });
    return result;
}

OptionalText linked_profile_url(const Locator& link) {
    return clean_profile_url(link.get_attribute("href").value_or(""));
}

}  // namespace quillbay::linkedin
