/*
 * Checks the Maps text rules on literal inputs, with `nullopt` or `{}` where a rule must find
 * nothing. Most tables pair accepted forms with near misses, so loosening a rule shows up as a
 * match that should not be there.
 */
#include "scraper/maps/text_rules.h"

#include <gtest/gtest.h>

namespace quillbay::maps {
namespace {

using Cases = std::initializer_list<std::pair<const char*, OptionalText>>;

TEST(MapsRules, Keyword) {
    // The path is matched in any case, and the keyword ends at the next slash or question mark.
    // "Maps" itself and a text of nothing but blanks are no keywords.
    for (const auto& [url, keyword] : Cases{{"https://g.test/MAPS/Search/caf%C3%A9+paris/@1,2", "café paris"},
                                            {"/maps/search/pizza?entry=ttu", "pizza"},
                                            {"/maps/search/Maps/", {}},
                                            {"/maps/search/+%20+/", {}},
                                            {"/maps/place/x", {}}}) {
        EXPECT_EQ(keyword_from_url(url), keyword) << url;
    }
    // A repeated suffix is removed each time, after a hyphen or an en dash.
    EXPECT_EQ(keyword_from_title("Bakeries - Google Maps – Google Maps"), "Bakeries");
    EXPECT_EQ(keyword_from_title("GOOGLE MAPS"), std::nullopt);
}

TEST(MapsRules, OnlyWebAddressesAreImages) {
    EXPECT_TRUE(is_usable_image_src(" http://i.test/a "));
    // The scheme must be present and in lower case.
    for (const char* src : {"", "data:image/gif", "//i.test/a", "HTTPS://i.test/a"})
        EXPECT_FALSE(is_usable_image_src(src));
    // The inline image is passed over for the next `url()`.
    EXPECT_EQ(background_image_url(R"(background: url(data:x), url("https://i.test/a"))"), "https://i.test/a");
    EXPECT_EQ(background_image_url("background: url( https://i.test/a)"), std::nullopt);
}

TEST(MapsRules, OnlyHistogramRowsGiveStarCounts) {
    // The stars and the count may come in either order, and the word "reviews" may be missing.
    for (const char* label : {"5 stars, 1,234 reviews", "1,234 reviews, 5 Stars", "5 stars, 1,234", "5 star\t1234"}) {
        EXPECT_EQ(parse_star_label(label), (StarCount{5, 1234})) << label;
    }
    // A label is refused as a whole if it has a fraction, a percentage, an age, a star number
    // above five or a count beyond 64 bits.
    for (const char* label : {"5 stars", "Rated, 5 stars", "4.5 stars, 12 reviews", "4 stars out of 5, 9 reviews",
                              "5 stars, 45%", "5 stars, 2 weeks ago", "5 stars, , reviews", "15 stars, 3 reviews",
                              "5 stars, 99999999999999999999 reviews"}) {
        EXPECT_EQ(parse_star_label(label), std::nullopt) << label;
    }
}

TEST(MapsRules, HoursRow) {
    // The first day named in the row is the one it belongs to, so Sunday keeps "Opens Monday 9
    // AM". If the day comes last, the whole row is kept as hours. A glyph alone leaves no hours,
    // which means closed.
    for (const auto& [row, expected] : Cases{{"Monday\n\t\n9 AM–12 PM\n1–5 PM", "monday=9 AM–12 PM 1–5 PM"},
                                             {"WEDNESDAY : 10 AM–6 PM", "wednesday=10 AM–6 PM"},
                                             {"Open 24 hours on Tuesday", "tuesday=Open 24 hours on Tuesday"},
                                             {"Sunday \uE14D", "sunday=Closed"},
                                             {"Sunday\nOpens Monday 9 AM", "sunday=Opens Monday 9 AM"},
                                             {"Sunday Opens Monday 9 AM", "sunday=Opens Monday 9 AM"},
                                             {"Holiday hours", {}}}) {
        const auto parsed = parse_hours_row(row);
        EXPECT_EQ(parsed ? OptionalText(std::string(parsed->day->name) + '=' + parsed->hours) : std::nullopt, expected);
    }
}

}  // namespace
}  // namespace quillbay::maps
