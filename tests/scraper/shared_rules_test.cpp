#include <gtest/gtest.h>

#include "scraper/address.h"
#include "scraper/clean_text.h"
#include "scraper/ratings.h"

namespace quillbay {
namespace {

TEST(CleanText, DropsGlyphsAndMarksAndKeepsLines) {
    EXPECT_EQ(clean_text("\uE0C8  Open\u00A0\u200F\tnow \u200E"), "Open now");
    EXPECT_EQ(clean_text("a  \n  b\u200B"), "a \n b\u200B");
    EXPECT_EQ(clean_text("\uE0C8 \u2795\n"), std::nullopt);
}

TEST(SplitAddress, FindsStreetCityStateAndPostcode) {
    const std::pair<const char*, const char*> cases[] = {
        {" , ,", "-|-|-|-"},
        {"Harbour Road", "Harbour Road|-|-|-"},
        {"12 Harbour Road 40150", "12 Harbour Road 40150|-|-|40150"},
        {" 12 Harbour Road ,, Milltown", "12 Harbour Road|Milltown|-|-"},
        {"12 Harbour Road, Milltown, Westshire 40150", "12 Harbour Road|Milltown|Westshire 40150|40150"},
        {"12 Harbour Road, 40150  Milltown", "12 Harbour Road|Milltown|-|40150"},
        {"12 Harbour Road, Old Quarter, 40150 Milltown, Westshire", "12 Harbour Road|Milltown|Westshire|40150"},
        {"Lot 7, 40150 Milltown, 40150 Westshire", "Lot 7|Milltown|Westshire|40150"},
        {"Lot 7, 40150 Milltown, 40150", "Lot 7|Milltown|40150|40150"},
        {"Lot 7, Harbour Road, Milltown, 40150 Westshire", "Lot 7|Westshire|-|40150"},
        {"Lot 7, Harbour Road, Milltown, Westshire, 40150", "Lot 7|Harbour Road|Milltown|40150"},
        {"Lot 7, Harbour Road, Milltown, Opp, Westshire", "Lot 7|Milltown|Westshire|-"},
        {"Lot 7, Off, Near, Opposite", "Lot 7|-|Opposite|-"},
        {"12 Harbour Road, Milltown, Westshire, 40150, Eastland", "12 Harbour Road|40150|Eastland|40150"},
        {"Unit 3, Milltown, Westshire, 1234567", "Unit 3|Westshire|1234567|-"},
        {"12 Harbour Road, 123 Milltown, Westshire", "12 Harbour Road|123 Milltown|Westshire|-"},
        {"Lot 7, Harbour Road, Milltown, 40150-Westshire", "Lot 7|Milltown|-Westshire|40150"},
        {"Lot 7, Milltown, 40150-Westshire", "Lot 7|Milltown|40150-Westshire|40150"},
        // Digits that are no postcode.
        {"4021 Harbour Road, 40150 Milltown, Westshire", "4021 Harbour Road|Milltown|Westshire|40150"},
        {"1600 Main St, Springfield, IL 62704-1234", "1600 Main St|Springfield|IL 62704-1234|62704"},
        {"10115 Berlin, Germany", "10115 Berlin|Germany|-|-"},
        {"9 Pier Rd Suite #1200, PO BOX 44120", "9 Pier Rd Suite #1200|PO BOX 44120|-|-"},
        {"Unit 1200 Pier Rd 40150", "Unit 1200 Pier Rd 40150|-|-|40150"},
    };
    for (const auto& [text, expected] : cases) {
        const auto [street, city, state, postcode] = split_address(text);
        EXPECT_EQ(join({street.value_or("-"), city.value_or("-"), state.value_or("-"), postcode.value_or("-")}, "|"),
                  expected);
    }
}

TEST(Ratings, TheWordFormWinsAndWhatIsNoNumberIsPassedOver) {
    EXPECT_EQ(find_rating("5 guests gave 4.6"), 4.6);
    EXPECT_EQ(find_review_count("4.6\n(2,345)"), 2345);
    EXPECT_EQ(find_review_count("(7) 1,020 Reviews"), 1020);
    EXPECT_EQ(find_review_count("4.5 (1.234)"), std::nullopt);
    EXPECT_EQ(find_review_count("photos, reviews (,) (99999999999999999999) (12)"), 12);
    EXPECT_EQ(find_review_count("99999999999999999999 reviews, 3 reviews"), 3);
}

}  // namespace
}  // namespace quillbay
