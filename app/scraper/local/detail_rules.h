// What the texts and links of the detail box mean. Nothing here touches a page.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace quillbay::local {

/// A labelled row shows its value and then a label for screen readers, such as "Place phone number". This gives the
/// value of the first row with that label; an invitation such as "Add website" is none.
OptionalText find_labelled_value(const Texts& rows, std::string_view label);

/// The same for rows that may lie outside the box. It is warier: a value that so much as holds an invitation is none.
OptionalText find_labelled_value_warily(const Texts& rows, std::string_view label);

/// Whether the value merely repeats that of the previous place.
bool is_stale_value(const OptionalText& value, const OptionalText& previous);

/// Tells a street address from the other lines of a row, such as "4.5(120) · Restaurant".
bool looks_like_physical_address(const OptionalText& text);

/// The address among the lines below the name in a row of the list.
OptionalText address_from_card_text(std::string_view text);

/// What a call button's label says: none when it is no call, else the number that it calls, if it names one.
std::optional<OptionalText> phone_from_label(std::string_view label);

/// The number that a call button shows in its text.
OptionalText phone_from_text(std::string_view text);

/// Whether it is a web address on a host that is not Google's.
bool is_business_website(std::string_view url);

/// The website that a link leads to, directly or through Google's redirect.
OptionalText website_from_link(std::string_view href);

/// Whether a Maps link names one place, and not a search.
bool is_place_specific_maps_url(std::string_view href);
std::string maps_url_from_place_id(std::string_view place_id);

struct RatingSummary {
    std::optional<double> rating;
    std::optional<std::int64_t> review_count;
};

/// These two read the first lines of the box's text, where each number stands on a line of its own.
RatingSummary rating_from_box_text(std::string_view text, std::string_view title);
OptionalText pricing_from_box_text(std::string_view text);

/// The service options that the text offers, in a fixed order and joined with commas.
OptionalText find_services(std::string_view text);

/// The address of a larger rendering of a thumbnail on Google's image host, with only its first square size changed.
/// Others stay as they are.
std::string enlarge_thumbnail(std::string_view url);

/// The same with every square size changed, for an address that a configured selector found.
std::string bump_image_size(std::string_view url);

}  // namespace quillbay::local
