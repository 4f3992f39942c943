/*
 * Checks the rules that are not tied to one site: cleaning text, splitting addresses, and finding
 * ratings, coordinates, prices and new results. Each test feeds literal texts to one or two
 * functions and compares what comes back. Several texts hold a false candidate before the true
 * one, so a rule that stops at the first number or sign fails.
 */
#include <gtest/gtest.h>

#include "scraper/address.h"
#include "scraper/clean_text.h"
#include "scraper/coordinates.h"
#include "scraper/paging.h"
#include "scraper/prices.h"
#include "scraper/ratings.h"

namespace quillbay {
namespace {

using Cases = std::initializer_list<std::pair<const char*, OptionalText>>;

TEST(CleanText, DropsGlyphsAndMarksAndKeepsLines) {
    // With the mark gone, the blanks on both sides of it join into one.
    EXPECT_EQ(clean_text("\uE0C8  Open\u00A0\u200F\tnow \u200E"), "Open now");
    // Blanks shrink to one on each side of a line break, but the break itself stays, and so does a
    // zero-width space.
    EXPECT_EQ(clean_text("a  \n  b\u200B"), "a \n b\u200B");
    EXPECT_EQ(clean_text("\uE0C8 \u2795\n"), std::nullopt);
}

TEST(SplitAddress, FindsStreetCityStateAndPostcode) {
    // The expected text is street, city, state and postcode, with "-" for a missing part. Empty
    // parts between commas are dropped first. A postcode at the head of a part marks the city: in
    // "12 Harbour Road, Old Quarter, 40150 Milltown, Westshire" the city is Milltown, the state is
    // what follows, and Old Quarter is left out. A postcode at the end of the state stays in it as
    // well.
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
        {"Lot 7, Milltown 40150A, Westshire 40150_", "Lot 7|Milltown 40150A|Westshire 40150_|-"},
    };
    // The four parts are joined into one text, so a failure shows the whole split at once.
    for (const auto& [text, expected] : cases) {
        const auto [street, city, state, postcode] = split_address(text);
        EXPECT_EQ(join({street.value_or("-"), city.value_or("-"), state.value_or("-"), postcode.value_or("-")}, "|"),
                  expected);
    }
}

TEST(Ratings, TheWordFormWinsAndWhatIsNoNumberIsPassedOver) {
    // The guests' 5 comes first but is no rating.
    EXPECT_EQ(find_rating("5 guests gave 4.6"), 4.6);
    EXPECT_EQ(find_review_count("4.6\n(2,345)"), 2345);
    // The number before "Reviews" wins over the bracketed 7, although that comes first.
    EXPECT_EQ(find_review_count("(7) 1,020 Reviews"), 1020);
    // A point does not separate thousands, so this is neither 1234 nor 1.
    EXPECT_EQ(find_review_count("4.5 (1.234)"), std::nullopt);
    // A comma without digits and a number beyond 64 bits are skipped, and the search goes on to
    // the 12.
    EXPECT_EQ(find_review_count("photos, reviews (,) (99999999999999999999) (12)"), 12);
    EXPECT_EQ(find_review_count("99999999999999999999 reviews, 3 reviews"), 3);
}

TEST(Coordinates, NeedBothDecimalPoints) {
    // The first pair is passed over because its longitude, 7, has no decimal point. The second is
    // the first complete one, so the third is not used.
    const auto coordinates = parse_lat_lng("!3d40.5!4d7!3d-33.86!4d151.2!3d1.0!4d2.0");
    EXPECT_EQ(coordinates.latitude, -33.86);
    EXPECT_EQ(coordinates.longitude, 151.2);
    EXPECT_EQ(parse_lat_lng("!3d40!4d-74").latitude, std::nullopt);
}

TEST(Prices, Single) {
    // The currency comes before the amount, and "25 €" is therefore no price. Decimals count only
    // in twos, so "€12.5" gives "€12". The "rm" that ends "Farm" and "Platform" is no currency,
    // nor is "Freedom" free.
    for (const auto& [text, price] : Cases{{"Official site RM 25.00", "RM 25.00"},
                                           {"Entry FREE", "FREE"},
                                           {"Adult $12, child $6", "$12"},
                                           {"$1,299.99", "$1,299.99"},
                                           {"€12.5", "€12"},
                                           {"Adult 25 €", {}},
                                           {"Freedom Tower", {}},
                                           {"Farm, Platform 9, $, £4", "£4"}}) {
        EXPECT_EQ(find_price(text), price) << text;
    }
}

TEST(Prices, Range) {
    // The second amount may go without its sign. A currency without an amount, or the word "Free",
    // makes no range.
    for (const auto& [text, price] : Cases{{"RM 20–40 per person", "RM 20–40"},
                                           {"Cafe · $10 - $20, cash", "$10 - $20"},
                                           {"£4.50-9", "£4.50-9"},
                                           {"Farm 2 Table", {}},
                                           {"RM, $$ · Free parking", {}}}) {
        EXPECT_EQ(find_price_range(text), price) << text;
    }
}

TEST(Paging, ResultsHaveChangedWithTheirFirstOneOrAsASet) {
    // The same first result and the same set mean no change, whatever the order of the rest.
    EXPECT_FALSE(results_advanced({"A", "B", "C"}, {"A", "C", "B"}));
    // An empty list after a full one is no advance, but the reverse is, as the last case shows.
    EXPECT_FALSE(results_advanced({"A", "B"}, {}));
    EXPECT_TRUE(results_advanced({"A", "B"}, {"B", "A"}));
    EXPECT_TRUE(results_advanced({"A", "B", "C"}, {"A", "C", "D"}));
    EXPECT_TRUE(results_advanced({}, {"A"}));
}

}  // namespace
}  // namespace quillbay
