// The readers of a profile, on pages that the stand-in's own members do not cover.
#include <fmt/format.h>

#include "fixtures/browser_test.h"
#include "scraper/linkedin/contact_info.h"
#include "scraper/linkedin/profile_detail.h"
#include "scraper/linkedin/profile_photo.h"
#include "scraper/linkedin/sections.h"

namespace quillbay::linkedin {
namespace {

const std::string JANE = "https://www.linkedin.com/in/jane";

class LinkedInProfilePages : public test::BrowserTest {
protected:
    // A test shows its page under Jane's address first. `headers` names the wanted fields, and
    // what is not wanted may stay empty even if the page has it.
    LinkedInProfile extract(const WantedHeaders& headers) {
        return extract_linkedin_profile(page, {{.name = "Jane"}, JANE}, true, headers);
    }
};

TEST_F(LinkedInProfilePages, TheTabReturnsToTheProfileAfterAClickThatLeavesIt) {
    // This page has a Skills heading of its own. If the tab stayed here after the click, its text
    // would end up in the profile.
    server.serve("www.linkedin.com/in/jane/details/", "<h2>Skills</h2><p>Of the wrong page");
    // The contact link leads away instead of opening a dialog. The About text stands outside any
    // section, so it has to be found by its heading alone.
    show(R"(<main><h2>About</h2><p>In no section</main><a href=/in/jane/details/>Contact info</a>
            <section><h2>Skills</h2><p>SQL</section><section><h2>Languages</h2><p>Not wanted</section>)",
         JANE);
    const auto profile = extract(HeaderSet{"Email", "About", "Skills"});
    // Proves that the click did leave the profile; otherwise the checks below would pass without a
    // return.
    EXPECT_EQ(server.requests("www.linkedin.com/in/jane/details/").size(), 1);
    EXPECT_EQ(profile.about, "In no section");
    EXPECT_EQ(profile.skills, "SQL");
    EXPECT_EQ(profile.languages, "");
}

TEST_F(LinkedInProfilePages, OnlyTheFirstFiveShownButtonsOfASectionAreClicked) {
    std::string buttons;
    for (int index = 0; index < 7; ++index) {
        // Each button adds its index to the title when clicked, so the title records which buttons
        // were clicked and in what order. The new label makes it stop looking like one that
        // expands text.
        buttons +=
            fmt::format(R"(<button {} onclick="document.title += {}; this.textContent = 'see less'">see more</button>)",
                        index == 2 ? "hidden" : "", index);
    }
    show("<section><h2>Skills</h2><ul class=pvs-list><li>SQL" + buttons + "</ul></section>");
    // From the last to the first, since a clicked button may no longer match, which would renumber those after it.
    EXPECT_THAT(SECTIONS.at(4).read(page), testing::StartsWith("SQL"));
    // The limit covers indexes 0 to 4. The hidden 2 counts towards it but is not clicked, and 5
    // and 6 lie beyond it, which leaves 4, 3, 1 and 0.
    EXPECT_EQ(page.title(), "4310");
}

TEST_F(LinkedInProfilePages, ConfiguredSelectorsFillWhatTheLinesLeaveOpen) {
    test::load_selectors("linkedin: {profile: {name: b, headline: i, location: u, company_top: s}}");
    // The first `b` holds a section heading and is refused as a name. The second one gives its
    // first line, without the pronouns. The `h1` is ignored because the configured selector does
    // not match it.
    show("<h1>Not this</h1><b>Skills</b><b>Jane Doe<br>She/Her</b><i>Pilot</i><u>Oslo</u><s>Fjord Air</s>", JANE);
    const auto profile = extract(HeaderSet{"Picture"});
    EXPECT_THAT((std::array{profile.name, profile.title, profile.location, profile.company}),
                testing::ElementsAre("Jane Doe", "Pilot", "Oslo", "Fjord Air"));
}

TEST_F(LinkedInProfilePages, ThePhotoIsTheBestOfTheMembersCardOrAConvincingOneOutsideIt) {
    // The style gives all these images one size, so size cannot decide between them.
    const auto image = [](const std::string& name, const std::string& alt = "") {
        return "<img src=https://media.licdn.com/" + name + " alt='" + alt +
               "' style='display:block; width:120px; height:120px'>";
    };
    // In the first case the card is known by its heading, in any case and with the degree after
    // it. It beats an image outside that bears the name, and the first of two equals wins. In the
    // second a link labelled with the name serves as the card. In the third there is no card: size
    // alone does not convince, nor does the right name on an image from another host.
    const std::pair<std::string, std::string> cases[] = {
        {image("outside", "Jane Doe") + "<section><h2>JANE DOE · 2nd</h2>" + image("first") + image("tie"), "first"},
        {image("profile-displayphoto") + "<a aria-label='Jane Doe'>" + image("labelled") + "</a>", "labelled"},
        {"<section><h2>Someone else</h2>" + image("only-large") + "<img src=/own alt='Jane Doe'>", ""},
    };
    for (const auto& [html, name] : cases) {
        show("<main>" + html);
        EXPECT_EQ(extract_profile_photo(page, "Jane Doe"), name.empty() ? "" : "https://media.licdn.com/" + name);
    }
}

TEST_F(LinkedInProfilePages, TheContactDialogIsAlwaysClosedAndKeepsWhatWasRead) {
    // Without configuration the button closes the dialog. A `contact_modal` entry, even an empty
    // one, leaves no usable close button, either because none is given or because the selector
    // finds a hidden element, so Escape is pressed. The broken selector in the last case ends the
    // reading before `im`, yet the email read earlier is kept.
    const struct {
        std::string selectors;
        std::string closed_by;
        OptionalText im;
    } cases[] = {
        {"{}", "button", "jane.d"},
        {"{contact_modal: {close_btn: '[hidden]'}}", "Escape", "jane.d"},
        {"{contact_modal: }", "Escape", "jane.d"},
        {"{contact_modal: {address: 'span['}}", "Escape", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.selectors);
        test::load_selectors("linkedin: {profile: " + each.selectors + "}");
        // The key handler and the button both write to the title, which shows how the dialog was
        // closed. The first contact link is hidden and cannot be clicked, so the shown one has to
        // be found.
        show(R"(<body onkeydown="document.title += event.key"><a href=overlay/contact-info hidden></a>
            <a href=mailto:outside>outside</a><a onclick="dialog.hidden = false">Contact info</a>
            <div role=dialog id=dialog hidden><a href=mailto:x>first</a><a href=mailto:y>second</a>
            <section class=ci-ims><span>jane.d</span></section>
            <button class=artdeco-modal__dismiss onclick="document.title += 'button'">×</button></div>)");
        LinkedInProfile profile;
        extract_contact_info(page, profile);
        // The email is the text of the first mail link inside the dialog, not its target "x" and
        // not the link outside.
        EXPECT_EQ(profile.email, "first");
        EXPECT_EQ(profile.im, each.im);
        // The whole title is compared, so closing the dialog in both ways would fail as well.
        EXPECT_EQ(page.title(), each.closed_by);
    }
}

}  // namespace
}  // namespace quillbay::linkedin
