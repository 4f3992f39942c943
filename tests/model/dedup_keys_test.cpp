/*
 * Pins down which records count as the same one. Skip keys are compared as stored, while the
 * export's dedupe trims some fields and picks one identifier per record, so the two are tested
 * apart.
 */
#include "model/dedup_keys.h"

#include <gmock/gmock.h>

namespace quillbay {
namespace {

using testing::ElementsAre;

/// The positions of the records that an export keeps.
std::vector<std::ptrdiff_t> kept(std::vector<Record> records) {
    std::vector<Record*> pointers;
    for (auto& record : records) pointers.push_back(&record);
    std::vector<std::ptrdiff_t> positions;
    // The subtraction gives an index only because the dedupe returns the pointers it was given and
    // the vector is not resized after they are taken.
    for (const auto* record : dedupe_for_export(pointers)) positions.push_back(record - records.data());
    return positions;
}

TEST(DedupKeys, SkipKeysAreTheValuesAsStored) {
    EXPECT_THAT(skip_keys(Listing{.maps_url = "u", .place_id = " ", .data_cid = "7"}),
                ElementsAre("u", "place: ", "cid:7"));
    EXPECT_THAT(skip_keys(Listing{.name = "n", .maps_url = ""}), ElementsAre());
    EXPECT_THAT(skip_keys(LinkedInProfile{.profile_url = "p"}), ElementsAre("p"));
    EXPECT_THAT(skip_keys(FacebookPage{.page_url = "f"}), ElementsAre("f"));
}

TEST(DedupKeys, APlaceIsKnownByItsBestIdentifier) {
    // The place id outranks the URL: 1 and 2 share a URL yet both stay, while " 1 " trims to 1 and
    // goes.
    EXPECT_THAT(kept({Listing{.maps_url = "u", .place_id = "1"}, Listing{.maps_url = "u", .place_id = "2"},
                      Listing{.maps_url = "v", .place_id = " 1 "}}),
                ElementsAre(0, 1));
    // A blank place id falls through to the cid, so the second goes. The third stays because the
    // second was known by its cid, not by u.
    EXPECT_THAT(kept({Listing{.place_id = " ", .data_cid = "7"}, Listing{.maps_url = "u", .data_cid = "7"},
                      Listing{.maps_url = "u"}, Listing{.maps_url = "u "}, Listing{.maps_url = "U"}}),
                ElementsAre(0, 2, 4));
    // An id of 0 is an identifier, but two wholly empty listings are not duplicates.
    EXPECT_THAT(kept({Listing{.id = 1, .name = "n"}, Listing{.id = 2, .name = "n "}, Listing{.full_address = "n"},
                      Listing{.id = 0}, Listing{.id = 0}, Listing{}, Listing{}}),
                ElementsAre(0, 2, 3, 5, 6));
}

TEST(DedupKeys, TheFirstRecordDecidesTheKind) {
    EXPECT_THAT(kept({}), ElementsAre());
    EXPECT_THAT(
        kept({LinkedInProfile{.name = "n"}, Listing{}, LinkedInProfile{.name = "n"}, LinkedInProfile{.name = "n "},
              LinkedInProfile{.name = "n", .profile_url = "p"}, LinkedInProfile{.profile_url = " p"}}),
        ElementsAre(0, 3, 4));
    EXPECT_THAT(kept({FacebookPage{.location = "a"}, FacebookPage{.location = "b"}, FacebookPage{.location = "a"},
                      LinkedInProfile{}}),
                ElementsAre(0, 1));
}

}  // namespace
}  // namespace quillbay
