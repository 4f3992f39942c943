/*
 * Checks the address and text rules on plain strings and hand-made values, without a browser.
 * Links become one page address or nothing, a card's text is split into its parts, and the texts
 * of a page become fields of a record. `after` applies a single rule to a record and gives the
 * result as cells by header. Comparing all cells at once also catches a field that the rule should
 * have left alone.
 */
#include <gtest/gtest.h>

#include "fixtures/records.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/card_text.h"
#include "scraper/facebook/page_text.h"

namespace quillbay::facebook {
namespace {

using test::Cells;

const std::string ROOT = "https://www.facebook.com";

/// The cells of `record` after a rule has been applied to it.
template <class Shown>
Cells after(void (*apply)(const Shown&, FacebookPage&), const Shown& shown, FacebookPage record = {}) {
    // The record is the caller's starting state, empty unless given, so a test can also check what
    // a rule leaves in place.
    apply(shown, record);
    auto cells = test::cells_of(record);
    // Without this, a record in which a rule has found nothing would not equal an empty `Cells`.
    cells.erase("Status");
    return cells;
}

// The text of a section starts with its own heading, so "Phone" with "2" becomes "Phone\n2" and a
// rule has to step over the first line.
AboutTab::Section section(const std::string& heading, const std::string& lines) {
    return {heading, heading + '\n' + lines};
}

TEST(FacebookAddresses, EveryLinkToAPageGivesItsOneAddress) {
    // Scheme, host, port, query, fragment and `;` parameters all fall away. Names that merely
    // begin like a reserved word, such as `watchmakers`, remain pages. The three forms with a
    // number lead to one `profile.php` address; an empty `id` is passed over for the next. Escaped
    // characters in an id stay escaped, and its slash becomes `%2F`.
    const std::pair<std::string, std::string> cases[] = {
        {" /SomePage/?ref=abc ", "/SomePage"},
        {"http://M.Facebook.com:80/SomePage#top", "/SomePage"},
        {"//fb.com/SomePage;jsession=1", "/SomePage"},
        {"SomePage", "/SomePage"},
        {"/photography-studio", "/photography-studio"},
        {"/watchmakers", "/watchmakers"},
        {"/story", "/story"},
        {"/profile.php?id=&id=123&ref=abc", "/profile.php?id=123"},
        {"/People/Some-Name/123/", "/profile.php?id=123"},
        {"/123", "/profile.php?id=123"},
        {"/profile.php?id=1%26sk%3Dx%23/2", "/profile.php?id=1%26sk%3Dx%23%2F2"},
    };
    for (const auto& [link, path] : cases) EXPECT_EQ(clean_page_url(link), ROOT + path) << link;
}

TEST(FacebookAddresses, OtherLinksAreNoPages) {
    // The groups are: links with no page or no id, where the parameter name is case-sensitive;
    // reserved first segments in any case; other paths, subdomains and schemes; hosts that only
    // contain the name, or have it before an `@`, where it is a user name; and addresses with
    // another host, another scheme or an unclosed bracket.
    const Texts cases[] = {
        {"", " ", "#", ROOT, "/SomePage/about", "/people/Some-Name/", "/Home", "/profile.php", "/profile.php?ID=1"},
        {"/groups", "/Search/top", "/WATCH", "/photo.php?fbid=1", "/photos", "/reels", "/login.php", "/story.php"},
        {"/groups/1/profile.php?id=2", "/l.php?u=x", "https://l.facebook.com/Foo", "tel:123", "javascript:void(0)"},
        {"https://notfacebook.com/Foo", "https://facebook.com.evil.test/Foo", "https://fb.com@evil.test/Foo"},
        {"//evil.test", "ftp://facebook.com/Foo", "https://[facebook.com/Foo"},
    };
    for (const auto& links : cases) {
        for (const auto& link : links) EXPECT_EQ(clean_page_url(link), std::nullopt) << link;
    }
}

// Were `%23` decoded to `#`, the rest of the address would become a fragment and `sk=x` would not
// reach the server.
TEST(FacebookAddresses, AnIdCannotChangeTheSubTabThatIsOpened) {
    EXPECT_EQ(about_url(clean_page_url("/profile.php?id=1%23").value(), "x"), ROOT + "/profile.php?id=1%23&sk=x");
}

TEST(FacebookAddresses, SignInPagesAreKnownByTheirWholeFirstSegment) {
    for (const auto* path : {"/login/?next=x", "/login.php", "/checkpoint/828/"}) {
        EXPECT_TRUE(is_sign_in_url(ROOT + path)) << path;
    }
    // `loginlounge` only begins like the sign-in path, and in `/Foo/login` the word is the second
    // segment.
    for (const auto* path : {"/", "/loginlounge", "/Foo/login"}) EXPECT_FALSE(is_sign_in_url(ROOT + path)) << path;
}

TEST(FacebookAddresses, Searches) {
    // The path is compared without regard to case, and doubled slashes or further segments do no
    // harm.
    for (const auto* url : {"https://m.facebook.com/search/pages?q=a", "http://fb.com/SEARCH/Pages//more"}) {
        EXPECT_TRUE(is_facebook_pages_search_url(url)) << url;
    }
    // The path has to match by whole segments on an accepted host. A match inside the query, an
    // address without a scheme, a longer word and the `l.` subdomain do not count.
    for (const auto* url : {"", "https://www.facebook.com/search/top/?x=/search/pages/", "facebook.com/search/pages/",
                            "https://fb.com/search/pagesx", "https://notfacebook.com/search/pages/",
                            "https://l.facebook.com/search/pages/", "ftp://facebook.com/search/pages/"}) {
        EXPECT_FALSE(is_facebook_pages_search_url(url)) << url;
    }
    // Blanks at the ends are trimmed and inner ones become `%20`. The `&` and `#` are escaped
    // because they would otherwise end the term, while the slash may stay.
    EXPECT_EQ(facebook_pages_search_url(" café & a/b #1 "), ROOT + "/search/pages/?q=caf%C3%A9%20%26%20a/b%20%231");
    // The empty `q` is passed over and the next one is taken, not the last. A plus sign stands for
    // a blank, so a term of pluses alone is no term.
    EXPECT_EQ(keyword_from_facebook_url("/search/top?q=&q=+caf%C3%A9+bar&q=other"), "café bar");
    EXPECT_EQ(keyword_from_facebook_url("/search/top?q=++"), std::nullopt);
}

TEST(FacebookSearchText, TitleGivesTheBareTerm) {
    // Only the leading count, the outer quotes and the ending are removed. The hyphen and the
    // "(2)" inside the term stay.
    EXPECT_EQ(keyword_from_title("(12) \"Fish - chips (2)\" - Search Results | Facebook "), "Fish - chips (2)");
    for (const auto* title : {"", "(3) Facebook", "Search Results"}) EXPECT_EQ(keyword_from_title(title), std::nullopt);
}

TEST(FacebookSearchText, CardSplitsIntoItsParts) {
    // In the first case the badge and the photo label are skipped, and the name keeps its dot
    // because its line is not split. Address parts are joined by a comma, and "Open now" stands
    // instead of the earlier "Opens 9". The second follower line finds its field taken and joins
    // the description. In the fourth case "Closed now" and "12 K followers" match neither the
    // hours nor the follower pattern, so they land in the fields that come next in order.
    const std::pair<std::string, CardText> cases[] = {
        {"NEW\nProfile photo of A\n A · B \n\nFirst\nCafe · Main St ·· Town · Opens 9 · Open now · 1.2K followers\n"
         "Follow\n5 followers",
         {"A · B", "Cafe", "Main St, Town", "Open now", "1.2K", "First 5 followers"}},
        {"A\n1 Follower", {.name = "A", .followers = "1"}},
        {"A\nAlways open", {.name = "A", .hours = "Always open"}},
        {"A\nClosed now · 12 K followers", {"A", "Closed now", "12 K followers"}},
        {"Follow\nShare", {}},
    };
    for (const auto& [raw, expected] : cases) EXPECT_EQ(parse_card_text(raw), expected) << raw;
}

TEST(FacebookIntro, OnlyRealCountsAndRatingsAreTaken) {
    // A count needs its number directly before the whole word, on the same line. So "1999\nLike",
    // "5, followers" and "3 likely" give nothing, while a no-break space is as good as a blank. A
    // rating needs a decimal point, and with "4,5" the reviews are not taken either.
    const std::pair<std::string, Cells> cases[] = {
        {"1.2K likes", {{"Likes", "1.2K"}}},
        {"Great food. Like us\nThanks, followers", {}},
        {"Since 1999\nLike\nRoom 5, followers\n3 likely reasons", {}},
        {"Hello...1,234\u00a0Followers, 1 like", {{"Followers", "1,234"}, {"Likes", "1"}}},
        {"Est. 1999\n4.5\n(1,234 Reviews)", {{"Rating", "4.5"}, {"Reviews", "1,234 reviews"}}},
        {"4,5 (12 reviews)", {}},
        {"Open 24 hours. Not yet rated", {{"Rating", "Not yet rated"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(after(apply_intro, {.text = text}), expected) << text;
}

TEST(FacebookIntro, NameHighlightsAndDescription) {
    // The name starts with "Like" on purpose: labels such as "Like us" have to be skipped without
    // losing it.
    const std::string name = "Likeable Loaves";
    // Only the first line of an entry counts, which drops "Verified", "See all" and "And more.".
    // The first category stays although "Cafe" follows, whereas the phone is the later of the two
    // numbers. Paragraphs that repeat the name or begin with a button's word are passed over.
    EXPECT_EQ(after(apply_intro, {.button_labels = {" ", "NEW", "More", "Like us", name + "\nVerified", "Other"},
                                  .highlights = {"", "Bakery\nSee all", "555-0100", "Cafe", "+1 (217) 555", "Opens 9"},
                                  .paragraphs = {name, "Following us", "Bread.\nAnd more.", "Later"}}),
              (Cells{{"Title", name},
                     {"Categories", "Bakery"},
                     {"Phone", "+1 (217) 555"},
                     {"Hours", "Opens 9"},
                     {"About", "Bread."}}));
}

TEST(FacebookIntro, AHighlightIsAPhoneOnlyWhenItIsNothingButANumber) {
    // The whole item has to be digits and separators, with a plus sign only at the front. "12 345"
    // has too few digits, and street numbers fail because of the words after them. A leading
    // hyphen is refused, while a leading bracket is accepted.
    const std::pair<std::string, bool> cases[] = {
        {"+1 (555) 010-0147", true},
        {"(217) 555-0100", true},
        {"+48 42 555 01 63", true},
        {"555-0100 22", true},
        {"075-555-0128", true},
        {"0161 496 0000", true},
        {" 0161.496.0000\u00a0", true},
        {"+ 44 20 7946 0000", true},
        {"12345 Ventura Blvd, Studio City", false},
        {"10-12 Quay Road", false},
        {"120-124 High Street", false},
        {"4.8 (1,284 Reviews)", false},
        {"Open now", false},
        {"12 345", false},
        {"Call 0161 496 0000", false},
        {"0161 496 0000 ext", false},
        {"1 + 555 010 0147", false},
        {"-555-010-0147", false},
    };
    for (const auto& [item, is_phone] : cases) {
        // `cells` is not const because the lookup below adds an empty cell for an absent phone.
        // Only that cell is compared, since a refused item may fill another field.
        auto cells = after(apply_intro, {.highlights = {item}});
        EXPECT_EQ(cells["Phone"], is_phone ? trim(item) : "") << item;
    }
}

TEST(FacebookAbout, ContactPrefersTextToHeadingsAndHeadingsToLinks) {
    // The empty Phone section is passed over and the next one gives its first line, "1", ahead of
    // the later "2". For the website the later section stands. Of the Instagram links the last one
    // counts, and a Facebook link is not taken as a website.
    AboutTab tab{.text = "Ask text@a.test.",
                 .sections = {section("Email", "heading"), section("Phone", ""), section("PHONE", "1\nMobile"),
                              section("Phone", "2"), section("Website", "old.test"), section("Websites", "new.test")},
                 .links = {"mailto:link@a.test?subject=Hi", "tel:3", "https://FB.com/x", "https://link.test/",
                           "https://instagram.com/first", "https://Instagram.com/last"}};
    const auto expect = [&](const char* email, const char* phone, const char* website) {
        EXPECT_EQ(after(apply_contact, tab), (Cells{{"Email", email},
                                                    {"Phone", phone},
                                                    {"Website", website},
                                                    {"Instagram", "https://Instagram.com/last"}}));
    };
    expect("text@a.test", "1", "new.test");
    // The sources are removed one by one, so that each step shows the next in rank: first the
    // text, then the sections, which leaves the links.
    tab.text.clear();
    expect("heading", "1", "new.test");
    tab.sections.clear();
    // The address from a mail link ends at the question mark, so the subject is cut off.
    expect("link@a.test", "3", "https://link.test/");

    // The text does not begin with the section's own heading, so nothing is taken from it, not
    // even the line after "Website".
    EXPECT_EQ(after(apply_contact, {.sections = {{"Website", "Messenger\nWebsite\na.test"}}}), Cells());
}

TEST(FacebookAbout, CreationDateAndCheckInsAreNotTakenFromProse) {
    // A creation date needs its label at the start of a line and something like a date after it,
    // on the same line or the next. "Created 5 new scents" has a number but no date. Check-ins
    // need a number before the whole word, which "2 check inspections" does not have.
    const std::pair<std::string, Cells> cases[] = {
        {"soap created with love since 1999\nCreated with care\n2020\nHomepage created by us", {}},
        {"Created 5 new scents\nPage created - May 1, 2020 \nMore", {{"Page_created", "May 1, 2020"}}},
        {"Created by hand\nCreated:\nJune 2019", {{"Page_created", "June 2019"}}},
        {"Welcome. Check in here\nGate 5\nCheck-in\n2 check inspections", {}},
        {"12K checkins", {{"Checked_ins", "12K"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(after(apply_details, {.text = text}), expected) << text;
}

TEST(FacebookAbout, DetailsReplaceOnlyWhatTheyFind) {
    // The rule starts from a filled record. The rating and the location are replaced, and the
    // location comes from the section and not from the map link. "None" does not wipe the rating
    // just found, the reviews stay because nothing was found for them, and the hours stay "Open
    // now".
    EXPECT_EQ(
        after(apply_details,
              {.sections = {section("Rating", "4.8"), section("Ratings", "None"), section("Operating since", "1999"),
                            section("Hours", "9-5"), section("Hours", ""), section("Location", "Pier 1\nDirections")},
               .map_link = "Map"},
              {.location = "Town", .hours = "Open now", .reviews = "3 reviews", .rating = "4.0"}),
        (Cells{{"Rating", "4.8"}, {"Reviews", "3 reviews"}, {"Hours", "Open now"}, {"Location", "Pier 1"}}));
    // A section that is empty or only repeats its heading in capitals gives no category, and the
    // text of the section before it is not taken instead.
    for (const auto* lines : {"", "CATEGORY"}) {
        EXPECT_EQ(after(apply_category, {.sections = {section("Hours", "9-5"), section("Category", lines)}}), Cells());
    }
    // Both headings are accepted, and the edit prompt after the value is dropped.
    for (const auto* heading : {"Category", "Page category"}) {
        EXPECT_EQ(after(apply_category, {.sections = {section(heading, "Bakery\nSuggest an edit")}}),
                  (Cells{{"Categories", "Bakery"}}))
            << heading;
    }
}

}  // namespace
}  // namespace quillbay::facebook
