// What the rows of the results list mean. Nothing here touches a page.
#pragma once

#include "model/records.h"
#include "scraper/coordinates.h"

namespace quillbay::local {

inline constexpr std::string_view GOOGLE_ROOT = "https://www.google.com";

/// One result of the list, before its place is opened. A row often has no link, so any of the four may identify it.
struct LocalCardRef {
    int position = 0;  ///< Among the cards kept from its page, from 1.
    std::string name;
    std::string place_url;  ///< Absolute, or empty.
    Coordinates coordinates;
    OptionalText data_cid;
    OptionalText place_id;
};

/// The name of a card whose row shows none.
std::string stand_in_name(int position);

/// The record as far as the card knows it.
Listing listing_from_card(const LocalCardRef& card);

/// The text that tells this card's place from the others of its page.
std::string dedupe_key(const LocalCardRef& card);

OptionalText place_id_from_btn_id(std::string_view button_id);

/// The absolute address that a link leads to; none for a link that leads nowhere.
OptionalText normalize_href(std::string_view page_url, const OptionalText& href);

bool is_sponsored_listing_text(std::string_view row_text);

/// Whether the title of the detail box names the place. The list may shorten a name, so their beginnings are compared.
bool name_matches(std::string_view title, std::string_view expected_name);

/// The selector of the elements whose attribute has exactly this value, whatever characters it holds.
std::string attribute_selector(std::string_view attribute, std::string_view value);

}  // namespace quillbay::local
