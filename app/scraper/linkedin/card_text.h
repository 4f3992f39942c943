// The rules for the text of one card of the people search.
#pragma once

#include "base/text.h"

namespace quillbay::linkedin {

/// What a card says about its person. What it does not say is empty.
struct CardText {
    std::string name;
    std::string title;  ///< The headline.
    std::string location;
    std::string company_snippet;

    bool operator==(const CardText&) const = default;
};

/// Cards label nothing but their "Current:" and "Past:" lines. Without buttons and badges, the other lines are the
/// name, the headline and the location, in this order.
CardText parse_search_card_text(std::string_view raw);

/// "Acme" for "Current: Engineer at Acme", and for "Past: Acme".
std::string company_from_snippet(std::string_view snippet);

}  // namespace quillbay::linkedin
