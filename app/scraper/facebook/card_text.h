// The text rules of a search: a result card's text, and the tab's title.
#pragma once

#include "base/text.h"

namespace quillbay::facebook {

/// What a result card says of its page. A part that it does not show is empty.
struct CardText {
    std::string name;
    std::string category;
    std::string location;
    std::string hours;
    std::string followers;  ///< As shown, such as "1.2K".
    std::string about;

    bool operator==(const CardText&) const = default;
};

/// A card shows the name, a meta line such as "Bakery · Springfield · Open now · 18 followers" and a description, with
/// the captions of its buttons anywhere between them.
CardText parse_card_text(std::string_view raw);

/// The term in a title such as "(3) bakery - search results | Facebook".
OptionalText keyword_from_title(std::string_view title);

}  // namespace quillbay::facebook
