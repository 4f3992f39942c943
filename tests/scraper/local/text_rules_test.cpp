/*
 * Checks the text rules of the local results on literal inputs, without a browser or a server.
 * Most tests hand a rule and a table of inputs with expected results to `expect_cases`, where `{}`
 * as the expected result means that the rule finds nothing. The near misses in the tables matter
 * as much as the matches, since they mark how far each rule may reach. No test depends on another;
 * the weekly hours alone carry a value from one step to the next within a test.
 */
#include <gtest/gtest.h>

#include "scraper/local/card_rules.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/hours_rules.h"
#include "scraper/local/paging_rules.h"

namespace quillbay::local {
namespace {

using Cases = std::initializer_list<std::pair<std::string, OptionalText>>;

// `Rule` is deduced, so that a plain function and a lambda both fit.
template <class Rule>
void expect_cases(Rule rule, Cases cases) {
    // A failed expectation does not end the loop, and the printed input tells which case it was.
    for (const auto& [text, expected] : cases) EXPECT_EQ(rule(text), expected) << text;
}

TEST(LocalRules, Keyword) {
    // `oq` must not pass for `q`, while `Q` does. Escapes and plus signs are decoded, the fragment
    // is left out, and a keyword that is empty or blank after decoding counts as none.
    expect_cases(keyword_from_url, {{"/search?oq=caf&Q=caf%C3%A9+by%20sea&x=1", "café by sea"},
                                    {"/search?q=c%23+jobs#rlfi=hd", "c# jobs"},
                                    {"/search?q=&x=1", {}},
                                    {"/search?q=+", {}}});
    // The suffix may follow a hyphen or an en dash and may lack "Search". A title that is nothing
    // but the suffix has no keyword.
    expect_cases(keyword_from_title, {{"Pubs - Google Search", "Pubs"},
                                      {"Pubs – Google Search", "Pubs"},
                                      {"Pubs - Google", "Pubs"},
                                      {"Google Search", {}}});
}

// The order is place id, cid, the `0x…:0x…` pair in the URL, the URL itself, then the name. An
// empty identifier counts as missing and lets the next one decide. The pair ends at the next `!`,
// the URL loses its fragment, and the name is lowercased beyond ASCII, so "ZOË" gives "zoë".
TEST(LocalRules, TheStrongestIdentifierMakesTheKey) {
    EXPECT_EQ(dedupe_key({.place_url = "/a!1s0x1:0xB", .data_cid = "7", .place_id = "p"}), "pid:p");
    EXPECT_EQ(dedupe_key({.place_url = "/a!1s0x1:0xB", .data_cid = "7", .place_id = ""}), "cid:7");
    EXPECT_EQ(dedupe_key({.place_url = "/a!1s0x1:0xB!2", .data_cid = ""}), "ftid:0x1:0xB");
    EXPECT_EQ(dedupe_key({.name = "Zoë", .place_url = "/a#b"}), "url:/a");
    EXPECT_EQ(dedupe_key({.name = "ZOË"}), "name:zoë");
    // The prefix goes only if something follows it: "pv-" alone stays as it is, and a blank id
    // gives nothing.
    expect_cases(place_id_from_btn_id, {{" pv-/g/1 ", "/g/1"}, {"other", "other"}, {"pv-", "pv-"}, {" ", {}}});
}

TEST(LocalRules, Links) {
    expect_cases([](const std::string& href) { return normalize_href("https://g.test/a/b?q=1", href); },
                 {{" /maps/x ", "https://www.google.com/maps/x"},
                  {"c?start=20", "https://g.test/a/c?start=20"},
                  {"http://m.test/#x", "http://m.test/#x"},
                  {"#", {}},
                  {"JavaScript:void(0)", {}}});
    // Blanks and leading slashes are cut before the id is encoded.
    EXPECT_EQ(maps_url_from_place_id(" //ab:c/d"),
              "https://www.google.com/maps/search/?api=1&query_place_id=ab%3Ac%2Fd");
}

// "café zoë bar" is twelve characters but fourteen bytes in UTF-8. "Bay" and "Bar" differ in the
// twelfth character, so a cut after twelve bytes would wrongly match them. The shared part may
// stand inside the other name, as "Zoë" does in "Café Zoë", but an empty name matches nothing.
TEST(LocalRules, NamesMatchByTheirFirstTwelveCharacters) {
    EXPECT_TRUE(name_matches("The CAFÉ ZOË BAR & Grill", "Café Zoë Barbecue"));
    EXPECT_TRUE(name_matches("Zoë", "Café Zoë"));
    EXPECT_FALSE(name_matches("Café Zoë Bay View", "Café Zoë Barbecue"));
    EXPECT_FALSE(name_matches("", "Café Zoë"));
}

TEST(LocalRules, NextStartUrl) {
    // The start grows by 20 up to 200, so 180 gives 200 and 200 gives nothing. A negative or
    // unreadable start counts as 0, and the largest 64-bit value must not overflow when the step
    // is added. A start in the fragment counts too: 40 there gives 60 in the query, while the
    // fragment stays as it was. A URL without `tbm` or `udm` has no next page.
    expect_cases(next_start_url, {{"/s?q=a%20b&e=&tbm=lcl#f", "/s?q=a+b&e=&tbm=lcl&start=20#f"},
                                  {"/s?start=180&udm=1", "/s?start=200&udm=1"},
                                  {"/s?start=-40&tbm=%6Ccl", "/s?start=20&tbm=lcl"},
                                  {"/s?start=x&udm=12", "/s?start=20&udm=12"},
                                  {"/s?udm=1#a&start=40", "/s?udm=1&start=60#a&start=40"},
                                  {"/s?start=200&udm=1", {}},
                                  {"/s?start=9223372036854775807&udm=1", {}},
                                  {"/s?q=a", {}}});
}

// Only a move within the same search counts. A missing start equals `start=0`, and neither a new
// query nor a new fragment is an advance.
TEST(LocalRules, WhatCountsAsAnotherPage) {
    EXPECT_TRUE(pagination_url_advanced("/s?q=a", "/s?q=a&start=20"));
    EXPECT_TRUE(pagination_url_advanced("/s?q=a", "/s?q=a&page=2"));
    EXPECT_FALSE(pagination_url_advanced("/s?q=a", "/s?q=b&start=0"));
    EXPECT_FALSE(pagination_url_advanced("/s?q=a#1", "/s?q=a#2"));
}

TEST(LocalRules, LabelledRows) {
    // The row under test comes second, so the rule must first pass over a row without the label.
    const auto plainly = [](const std::string& row) { return find_labelled_value({"Other", row}, "Label"); };
    const auto warily = [](const std::string& row) { return find_labelled_value_warily({"Other", row}, "Label"); };
    // The label has to end the row, and the row has a limit of 280 characters: 275 and the 5 of
    // "Label" pass, 276 and 5 do not. The named list keeps its cases alive for both calls below.
    const Cases alike{{"\u2066+60 3\u2069\n\u2066Label\u2069 ", "+60 3"},
                      {std::string(275, 'x') + "Label", std::string(275, 'x')},
                      {std::string(276, 'x') + "Label", {}},
                      {"a Label b", {}},
                      {"Own this business?Label", {}},
                      {"9–5 Suggest an edit Label", {}}};
    expect_cases(plainly, alike);
    expect_cases(warily, alike);
    expect_cases(plainly, {{"·\t12 ·Label", "12"}, {"Do add website infoLabel", "Do add website info"}});
    // The wary form differs here: it refuses a prompt to add missing information, which the plain
    // form returns as a value.
    expect_cases(warily, {{"Do add website infoLabel", {}}});
}

TEST(LocalRules, StreetAddresses) {
    for (const char* text :
         {"No. 12, Jalan Ampang", "50450 Kuala Lumpur", "Pier 9, 10115", "Taman Sari, Section 3, Klang",
          "12 Mill Rd., Leeds", "4 High St. Leeds", "12 Old Mill rd."}) {
        EXPECT_TRUE(looks_like_physical_address(text)) << text;
    }
    // Each of these comes close to an address: "best." ends in "st.", 1919 is a number without a
    // street, and the rating lines hold numbers, commas or a level.
    for (const char* text : {"Unit 5", "4.5(1,234) · Mall", "4.6 · Bistro, Level 2", "Open 24 hours, Closed Mon",
                             "Simply the best. Come", "Founded in 1919", "1 High Street Place location"}) {
        EXPECT_FALSE(looks_like_physical_address(text)) << text;
    }
    // The name and the rating line are passed over to reach the street. In the second text the
    // street is on the seventh line, which is too far down.
    expect_cases(address_from_card_text, {{"Tower Bridge Cafe\n\n4.5(9) · Mall\n 1 High Street ", "1 High Street"},
                                          {"1\n2\n3\n4\n5\n6\n1 High Street", {}}});
}

TEST(LocalRules, Website) {
    // The host decides, so "google.com" in the query of another site does no harm. A Google
    // redirect is unwrapped from `q`, or from `url` if `q` is empty, and its target must itself be
    // a web address.
    expect_cases(website_from_link,
                 {{"https://cafe.test/?utm_source=google.com", "https://cafe.test/?utm_source=google.com"},
                  {"https://www.google.com/url?q=&url=http%3A%2F%2Fcafe.test", "http://cafe.test"},
                  {"https://www.google.com/url?q=javascript:alert(1)", {}},
                  {"https://www.google.com/url?q=/search", {}},
                  {"https://www.google.com/url?sa=t", {}},
                  {"https://business.google.co.uk/add", {}},
                  {"https://short.test/maps/1", {}},
                  {"httpie.test", {}}});
}

TEST(LocalRules, RatingAndReviewCount) {
    using Count = std::optional<std::int64_t>;
    // A rating needs a line of its own, and its count may follow on the next. The line that equals
    // the name is skipped; otherwise 1919 would pass for a count, as the bare 87 does. Parts of
    // phone numbers and numbers too large for 64 bits are no counts. In the last text the rating
    // is on the eleventh line, which is not read.
    for (const auto& [text, rating, count] :
         std::initializer_list<std::tuple<const char*, std::optional<double>, Count>>{
             {"1919\n4.5\n(1,234)\n3.0\n(5)", 4.5, 1234},
             {"4.5(1,234)", {}, 1234},
             {"4.5 · Bar (7)\nRM 10–20 (5)", {}, {}},
             {"1919\n(212) 555-0100\n(03)-2161\n(020)7946", {}, {}},
             {"(,)\n(99999999999999999999)\n87", {}, 87},
             {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n4.5\n(3)", {}, {}}}) {
        const auto found = rating_from_box_text(text, "1919");
        EXPECT_EQ(found.rating, rating) << text;
        EXPECT_EQ(found.review_count, count) << text;
    }
}

TEST(LocalRules, PricingAndServices) {
    // The "rm 2" inside "Farm 2 Table" is no price in RM.
    EXPECT_EQ(pricing_from_box_text("Farm 2 Table\nRM\u00A020–40 per person\n$5"), "RM 20–40");
    // The result has a fixed order, whatever the order in the text. Of the refusals only "No
    // delivery" is reported; a refused takeaway is left out unless a later mention offers it. The
    // "no" that ends "Casino" refuses nothing.
    expect_cases(find_services, {{"No delivery · takeaway · Dine-in", "Dine-in, Takeaway, No delivery"},
                                 {"NO\u00A0dine-in · no takeaway", {}},
                                 {"Casino Delivery", "Delivery"},
                                 {"No takeaway after 9 · Takeaway", "Takeaway"},
                                 {"No-contact delivery", "Delivery, No-contact delivery"}});
}

TEST(LocalRules, OnlyGooglesThumbnailsAreEnlarged) {
    // A size must be followed by a hyphen to be replaced, so `w80-h92&` stays while `s64-` behind
    // it grows.
    expect_cases(bump_image_size, {{"//googleusercontent/a=W80-h92-k-no", "//googleusercontent/a=w800-h800-n-k-no"},
                                   {"//googleusercontent/a=w80-h92&b=s64-c", "//googleusercontent/a=w80-h92&b=s800-c"},
                                   {"//gstatic/a=w80-h92", "//gstatic/a=w80-h92"}});
    // Only the first size is replaced here.
    expect_cases(enlarge_thumbnail, {{"//googleusercontent/a=s64-b=s64-", "//googleusercontent/a=s800-b=s64-"},
                                     {"//googleusercontent/a=W80-h92-k", "//googleusercontent/a=w800-h800-n-k-no"},
                                     {"//gstatic/a=s64-", "//gstatic/a=s64-"}});
}

TEST(LocalRules, HoursStatus) {
    expect_cases(normalize_hours_text, {{"Open∙Closes\n 5\u202FPM •x", "Open · Closes 5 PM · x"}, {" \n", {}}});
    EXPECT_TRUE(hours_status_has_no_schedule(" HOURS not\navailable "));
    EXPECT_FALSE(hours_status_has_no_schedule("No hours on Sunday"));
}

TEST(LocalRules, WeeklyHours) {
    WeeklyHours weekly;
    // The first row names its type, from which the type of the whole list is deduced. A holiday
    // row, a day without hours and an empty row add nothing, and a single cell may hold both day
    // and hours.
    for (const auto& cells :
         {Texts{"MONDAY", "9–5", "x"}, {"Tuesday (Holiday)", "9–1"}, {"Friday 9–9"}, {"Sunday", ""}, {}}) {
        add_table_row(weekly, cells);
    }
    EXPECT_EQ(weekly, (WeeklyHours{{"monday", "9–5"}, {"friday", "9–9"}}));

    // These rows go into the map already filled above: the split hours replace Monday's "9–5", but
    // the later "Monday 9" does not replace them. Friday keeps "9–9", because a festive lunch
    // gives no hours.
    add_day_rows(weekly, {"Monday 9–12, 1–5", "Monday 9", "Tuesday (Holiday) 9–1 hours might differ", "Wednesday",
                          "thursday 9–5", "Friday (Dec 25) Festive lunch", "Saturday (Closed)", "Sunday closed"});
    EXPECT_EQ(weekly, (WeeklyHours{{"monday", "9–12, 1–5"},
                                   {"tuesday", "9–1"},
                                   {"friday", "9–9"},
                                   {"saturday", "Saturday (Closed)"},
                                   {"sunday", "closed"}}));
}

}  // namespace
}  // namespace quillbay::local
