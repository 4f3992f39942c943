#pragma once

#include "model/records.h"

namespace quillbay {

struct Address {
    OptionalText street;
    OptionalText city;
    OptionalText state;
    OptionalText postcode;
};

/// Suits addresses whose parts are separated by commas, and whose postcode is four to six digits that stand alone or
/// in front of the town. Districts between the street and the city are dropped.
Address split_address(std::string_view full_address);

/// Fills the street, city, state and postcode from the listing's full address, when it has one.
void fill_address_parts(Listing& listing);

}  // namespace quillbay
