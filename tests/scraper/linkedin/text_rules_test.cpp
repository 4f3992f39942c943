/*
 * Feeds strings and small records to the rules that interpret LinkedIn addresses, card and profile
 * text, photos and sections, and compares the results without opening a browser. Most tests walk a
 * table in which one row is one input with its expected outcome. Where a function changes its
 * argument, as apply_top_card_text and apply_company_fallbacks do, the loop works on a copy of the
 * row. No row depends on an earlier one, so rows can be added or moved freely.
 */
#include <gmock/gmock.h>

#include "fixtures/records.h"
#include "scraper/linkedin/addresses.h"
#include "scraper/linkedin/card_text.h"
#include "scraper/linkedin/photo_score.h"
#include "scraper/linkedin/profile_text.h"
#include "scraper/linkedin/section_text.h"

namespace quillbay::linkedin {
namespace {

using test::Cells;

TEST(LinkedInAddresses, OnlyALinkToLinkedInGivesAProfileKey) {
    const std::pair<std::string, OptionalText> cases[] = {
        {"/in/jane/?trk=a/b", "https://www.linkedin.com/in/jane"},
        {"https://uk.linkedin.com/in/Jane//", "https://uk.linkedin.com/in/Jane"},
        {"http://linkedin.com/in/jane#top", "http://linkedin.com/in/jane#top"},
        {"/company/acme", {}},
        {".evil.test/in/x", {}},
        {"@evil.test/in/x", {}},
        {"//evil.test/in/x", {}},
        {"https://evil.test/in/x", {}},
        {"https://notlinkedin.com/in/x", {}},
        {"https://www.linkedin.com.evil.test/in/x", {}},
        {"https://evil.test\\.linkedin.com/in/x", {}},
        {"https://evil.test\\@www.linkedin.com/in/x", {}},
        {"https://www.linkedin.com:8443/in/x", {}},
        {"javascript://www.linkedin.com/in/%0aalert(1)", {}},
    };
    for (const auto& [href, key] : cases) EXPECT_EQ(clean_profile_url(href), key) << href;
}

TEST(LinkedInAddresses, ANameIsTheSlugWithoutItsTrailingIdentifiers) {
    // Identifiers are cut only from the end: 99887 and then 1a2b3c4d go, while the short number
    // 1984 and the leading a1b2c3 stay. A slug that is nothing but an identifier gives an empty
    // name. The accented row needs letter case beyond ASCII: é is raised and Ï lowered.
    const std::pair<std::string, std::string> cases[] = {
        {"/in/JANE_doe--1a2b3c4d-99887#x", "Jane Doe"},
        {"/in/jane-1984", "Jane 1984"},
        {"/in/a1b2c3-smith/details", "A1b2c3 Smith"},
        {"/in/éloÏse", "Éloïse"},
        {"/in/ACoAAB12", ""},
        {"/company/jane", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(name_from_profile_url(url), name) << url;
}

TEST(LinkedInAddresses, TellWhetherATabHasLeftTheProfile) {
    const std::string root = "https://www.linkedin.com";
    // The function receives only an address, so another member's profile still counts as a
    // profile. Overlays count as staying too, even without /in/ in the path.
    for (const auto* path : {"/in/Jane?trk=x", "/in/another/", "/in/jane/overlay/contact-info/", "/overlay/details/"}) {
        EXPECT_FALSE(has_left_profile(root + path)) << path;
    }
    // Subpages of the profile count as having left it, whatever their letter case. In the last row
    // /in/jane stands only in the query, which does not make the address a profile.
    for (const auto* path : {"/in/jane/Details/skills/", "/in/jane/recent-activity/all/", "/in/jane/skill-add",
                             "/feed/", "/authwall?next=/in/jane"}) {
        EXPECT_TRUE(has_left_profile(root + path)) << path;
    }
}

TEST(LinkedInAddresses, TellWhetherTheResultsHaveAdvanced) {
    // A missing or empty page parameter means page 1, so going from page= to page=1 is no advance.
    // Neither is a new keyword, order or fragment on the same page. Without an address from before
    // there is nothing to compare, and the answer is false even for page=2.
    const std::tuple<std::string, std::string, bool> addresses[] = {
        {"/s?k=a", "/s?k=a&PAGE=2&o=x", true},
        {"/s?k=a", "/s?k=b&page=1", false},
        {"/s?page=", "/s?page=1", false},
        {"/s?page=2&o=x", "/s?page=2&o=y", false},
        {"/s?k=a", "/s?start=10", true},
        {"/s#a", "/s#b", false},
        {"", "/s?page=2", false},
    };
    for (const auto& [before, after, advanced] : addresses) {
        EXPECT_EQ(pagination_url_advanced(before, after), advanced) << before << " to " << after;
    }
}

TEST(LinkedInCardText, LinesFillTheFieldsInOrderWithoutButtonsAndBadges) {
    // In the long row the badge after the name, the 3rd+ line, MESSAGE and both counts are
    // dropped, which leaves name, title and location; More text arrives when all three are filled.
    // Follow the money survives because a button word must be the whole line. The employer begins
    // after the first " at ", hence Eat at Joe's. A filled Current line wins over Past in either
    // order; with an empty one, the later Past line is used.
    const std::pair<std::string, CardText> cases[] = {
        {"", {}},
        {"Jane Doe · 2nd\n• 3rd+\nMESSAGE\r\nFollow the money\n· 2K followers\n3 mutual connections\u2028Leeds\nMore "
         "text",
         {"Jane Doe", "Follow the money", "Leeds"}},
        {"Jane\n2K followers", {"Jane", "2K followers"}},
        {"CURRENT: Chef at Eat at Joe's\nPast: Cook at Diner", {.company_snippet = "Eat at Joe's"}},
        {"Past: Cook at Diner\nCurrent: Data Plant", {.company_snippet = "Data Plant"}},
        {"Current:\nPast: Diner\npast: Canteen", {.company_snippet = "Canteen"}},
    };
    for (const auto& [raw, card] : cases) EXPECT_EQ(parse_search_card_text(raw), card) << raw;
    // With a second line in the snippet only the Past: prefix is removed, and the text is not cut
    // at " at ".
    EXPECT_EQ(company_from_snippet("Past: Chef at Diner\nfor years"), "Chef at Diner\nfor years");
}

TEST(LinkedInProfileText, APlaceHasACommaOrAWholePlaceWord) {
    for (const auto* line : {"Leeds, England", "Greater Boston", "Bay AREA", "Quezon City", "Malaysia"}) {
        EXPECT_TRUE(looks_like_place(line)) << line;
    }
    // Velocity and Electricity contain the letters of city, and Regional those of region, so a
    // plain substring search would accept them. The last line has a comma, but what follows the
    // dot shows that it is more than a place.
    for (const auto* line : {"Velocity Labs", "Electricity Engineer", "Regional Manager", "Leeds, UK · Contact info"}) {
        EXPECT_FALSE(looks_like_place(line)) << line;
    }
}

TEST(LinkedInProfileText, TheTopCardFillsWhatIsEmpty) {
    // In the first row Bay Area takes the location, so the later Leeds, UK changes nothing, and
    // Acme Corp is kept over Other Corp. In the second, a place standing as the company is
    // replaced by the text after the last @, while the filled title stays. Empty text leaves even
    // such a place alone. In the last row Jane is the fiftieth line that is not blank, and the
    // line after her is no longer read.
    const struct {
        LinkedInProfile before;
        std::string raw;
        Cells after;
    } cases[] = {
        {{},
         "About\nJane Doe\n·\n· 2nd\n3rd\nJane Doe\nConnections\nBay Area\nEngineer at Acme\nLeeds, UK\nSunway "
         "College\nX\n"
         "Acme Corp\nOther Corp\n12 connections\n1,234 followers\n500+ connections · 9 followers",
         {{"Name", "Jane Doe"},
          {"Title", "Engineer at Acme"},
          {"Location", "Bay Area"},
          {"Company", "Acme Corp"},
          {"Connections", "500+"},
          {"Followers", "1,234 followers"}}},
        {{.name = "Jane", .title = "From the card", .company = "Selangor, Malaysia"},
         "Leeds, UK · Contact info\nCEO @ Old @ Acme",
         {{"Name", "Jane"}, {"Title", "From the card"}, {"Company", "Acme"}}},
        {{.name = "Jane"}, "Acme Sdn Bhd · Full-time", {{"Name", "Jane"}, {"Company", "Acme Sdn Bhd"}}},
        {{.company = "Selangor, Malaysia"}, "", {{"Company", "Selangor, Malaysia"}}},
        {{}, join(Texts(49, "More"), "\n\n") + "\nJane\nLine 51", {{"Name", "Jane"}, {"Company", ""}}},
    };
    for (auto each : cases) {
        apply_top_card_text(each.before, each.raw);
        // Holds for all rows, so it is added here to the copy instead of being repeated in the
        // table.
        each.after["Status"] = "True";
        EXPECT_EQ(test::cells_of(each.before), each.after) << each.raw;
    }
    // The limit counts characters, not bytes: 79 accented letters take 158 bytes in UTF-8 and
    // still pass, while 80 plain ones do not.
    EXPECT_TRUE(is_name_heading(join(Texts(79, "é"), "")));
    EXPECT_FALSE(is_name_heading(std::string(80, 'x')));
}

TEST(LinkedInProfileText, TheCompanyFallsBackOnTheHeadlineTheCardAndTheExperience) {
    const std::string experience = "Engineer\nLeeds, UK · On-site\nAcme Corp · Full-time\nOlder · Part-time";
    // The sources are tried in the order of the test's name, and a place counts as no company at
    // each step. Greater Boston Area gives way to the headline, whose closing period is dropped.
    // Kuala Lumpur, Malaysia gives way to the experience, where the On-site line is passed over
    // and Acme Corp comes before Older. When nothing is left, the company is cleared, as with Bay
    // Area.
    const std::tuple<LinkedInProfile, std::string, std::string> cases[] = {
        {{.title = "CEO @ Other", .company = "Kept"}, "Snippet", "Kept"},
        {{.title = "Analyst IN Acme Inc.", .company = "Greater Boston Area"}, "Snippet", "Acme Inc"},
        {{.title = "Engineer at Acme", .experience = experience}, " Snippet ", "Snippet"},
        {{.experience = experience}, "Kuala Lumpur, Malaysia", "Acme Corp"},
        {{.company = "Bay Area", .experience = "Engineer"}, "Bay Area", ""},
        // A period of time, and the employment type above a company's roles, name no employer.
        {{.experience = "Engineer\nAcme Corp\nJan 2020 - Present · 4 yrs 2 mos"}, "", ""},
        {{.experience = "Full-time · 1 yr\nJan 2024 - Present · 3 mos\nAcme Corp · Full-time"}, "", "Acme Corp"},
    };
    for (auto [profile, snippet, company] : cases) {
        apply_company_fallbacks(profile, snippet);
        EXPECT_EQ(profile.company, company);
    }
}

TEST(LinkedInPhotoScore, RanksByLabelAddressAndSize) {
    // An empty result excludes the image, whereas 0 keeps it as a weak candidate. The last three
    // rows carry the full name and are still excluded, for their shape or their address, so no
    // label can make up for those. Sharing only the first name, as Jane Roe does, still earns
    // something.
    const std::pair<PhotoCandidate, std::optional<int>> cases[] = {
        {{"/a", "Photo of JANE DOE"}, 30},
        {{"/a", "Jane Roe", 99, 99}, 12},
        {{"/Profile-DisplayPhoto", "", 200, 200}, 15},
        {{"/a", "", 0, 40}, 0},
        {{"/a", "Jane Doe", 120, 55}, {}},
        {{"/profile-displaybackgrou", "Jane Doe"}, {}},
        {{"data:image/gif", "Jane Doe"}, {}},
    };
    for (const auto& [image, score] : cases) EXPECT_EQ(photo_score(image, " Jane Doe "), score) << image.src;
    // With no name to look for, a label earns no points.
    EXPECT_EQ(photo_score({"/a", "Anyone"}, ""), 0);
}

TEST(LinkedInSectionText, OnlyButtonsAndHeadingsAreDropped) {
    // Repeated lines stay, since two roles may list the same skill. The line that starts with a
    // dot goes along with the heading and the button.
    EXPECT_EQ(entry_from_item(" Acme · Full-time\n· 3 yrs\nSkills:\nSQL\nSQL\nSee more\nShow all 5 experiences"),
              "Acme · Full-time\nSQL\nSQL\nShow all 5 experiences");
    // Headings are matched as whole lines and without regard to case, so a sentence that merely
    // contains the word about is kept.
    EXPECT_EQ(
        entry_from_section("ABOUT\nAbout me\nI care about data\nShow all about Jane\nShow less", "About", "About Me"),
        "I care about data");
    // An item is compared line by line. Malay already occurs within an existing line, so only
    // Tamil is appended, without its leading blank.
    EXPECT_EQ(with_missing_lines("Languages\nEnglish Malay", {"English", "Malay\n Tamil"}),
              "Languages\nEnglish Malay\nTamil");
}

}  // namespace
}  // namespace quillbay::linkedin
