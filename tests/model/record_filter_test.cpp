/*
 * Runs one filter against one record per case, to show which fields each kind of record is judged
 * by. Conditions are combined, so a record has to meet all those that are set.
 */
#include "model/record_filter.h"

#include <gmock/gmock.h>

namespace quillbay {
namespace {

TEST(RecordFilter, EachKindOfRecordIsTestedOnTheFieldsItHas) {
    struct Case {
        RecordFilter filter;
        Record record;
        bool shown;
    };
    const Listing cafe{.keyword = "harbour", .name = "Café ZOË", .city = "Kiel", .category = "Bakery"};
    // A Facebook rating is text: 4.6 is read from its start, but the 5 in "Not yet rated (5
    // reviews)" is no rating. Records without a rating fall into Below4. Search words may come in
    // any order and match parts of words regardless of case, but accents count, so "cafe" misses
    // "Café".
    std::vector<Case> cases{
        {{.has_email = true}, Listing{.email = ""}, false},
        {{.has_email = true, .has_phone = true}, FacebookPage{.phone = "1", .email = "a"}, true},
        {{.has_email = true, .has_phone = true}, LinkedInProfile{.email = "a"}, false},
        {{.has_website = true}, LinkedInProfile{.websites = "w"}, true},
        {{.unclaimed_only = true}, Listing{.verification_text = "claim this business"}, false},
        {{.rating = RatingBand::AtLeast4AndAHalf}, Listing{.rating = 4.4}, false},
        {{.rating = RatingBand::AtLeast4AndAHalf}, FacebookPage{.rating = "4.6 (12 reviews)"}, true},
        {{.rating = RatingBand::AtLeast4}, FacebookPage{.rating = "Not yet rated (5 reviews)"}, false},
        {{.rating = RatingBand::Below4}, FacebookPage{.rating = "Not yet rated (5 reviews)"}, true},
        {{.rating = RatingBand::Below4}, LinkedInProfile{}, true},
        {{.min_reviews = 10}, Listing{.review_count = 9}, false},
        {{.min_reviews = 10}, FacebookPage{.reviews = "120"}, false},
        {{.search = "  "}, cafe, true},
        {{.search = " zoë BAKERY kiel harb "}, cafe, true},
        {{.search = "cafe"}, cafe, false},
        {{.search = "cto oslo acme"}, LinkedInProfile{.title = "CTO", .location = "Oslo", .company = "Acme"}, true},
        {{.search = "oslo"}, FacebookPage{.location = "Oslo"}, true},
        {{.search = "oslo"}, FacebookPage{.about = "Oslo"}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each filter gets a list of one pointer, so an empty result means that the record was
        // hidden.
        EXPECT_EQ(!cases[i].filter.apply({&cases[i].record}).empty(), cases[i].shown) << "case " << i;
    }
}

}  // namespace
}  // namespace quillbay
