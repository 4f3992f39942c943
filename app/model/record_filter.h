#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace quillbay {

enum class RatingBand { Any, AtLeast4, AtLeast4AndAHalf, Below4 };

/// Which records the table shows. A field that a kind of record lacks counts as not set.
struct RecordFilter {
    bool has_email = false;
    bool has_phone = false;
    bool has_website = false;
    bool unclaimed_only = false;

    /// A record without a rating is below 4. A Facebook page's wording counts as the number that it begins with.
    RatingBand rating = RatingBand::Any;
    std::int64_t min_reviews = 0;

    /// Looked for, in any letter case, in the name, category, city, keyword, title, location and company.
    std::string search;

    /// The records that pass every test, in their order.
    std::vector<Record*> apply(std::vector<Record*> records) const;
};

}  // namespace quillbay
