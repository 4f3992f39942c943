// What needs no server.
#include "gui/help/guide_texts.h"
#include "gui/help/help_test.h"
#include "model/version.h"

namespace quillbay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using HelpWindows = test::HelpTest;

Texts highlighted_in(const tk::Widget& text) {
    const auto bounds = text.call_for_list({"tag", "ranges", "warn"});
    Texts spans;
    for (std::size_t i = 0; i < bounds.size(); i += 2) spans.push_back(text.call({"get", bounds[i], bounds[i + 1]}));
    return spans;
}

std::string without_markers(std::string_view text) {
    return replace_all(replace_all(text, "«", ""), "»", "");
}

TEST_F(HelpWindows, AboutNamesTheProductAndItsVersion) {
    const auto window = open("About Quillbay Lite");
    EXPECT_EQ(window.wm("title"), "About Quillbay Lite");
    EXPECT_THAT(test::texts_in(window), ElementsAre("Quillbay Lite", "Version v" + std::string(VERSION), "Close"));
    EXPECT_LT(test::widgets_of_class(window, "TButton").at(0).winfo("rooty") - window.winfo("rooty"), 200);
    test::click(window, "Close");
    EXPECT_FALSE(window.exists());
}

TEST_F(HelpWindows, HowToUseShowsBothTextsWithTheirWarnings) {
    const auto window = open("How To Use");
    EXPECT_THAT(test::texts_in(window), ElementsAre("Close", "How To Use — Quillbay Lite"));
    const auto notebook = test::widgets_of_class(window, "TNotebook").at(0);
    EXPECT_EQ(notebook.call({"tab", "current", "-text"}), "User Guide");
    EXPECT_EQ(notebook.call({"tab", 1, "-text"}), "Disclaimer");

    const auto guide = test::widgets_of_class(window, "Text").at(0);
    const auto disclaimer = test::widgets_of_class(window, "Text").at(1);
    press(guide, "<Key-x>");
    EXPECT_EQ(guide.call({"get", "1.0", "end-1c"}), without_markers(gui::USER_GUIDE_TEXT));
    EXPECT_EQ(disclaimer.call({"get", "1.0", "end-1c"}), without_markers(gui::DISCLAIMER_TEXT));
    EXPECT_THAT(highlighted_in(guide),
                ElementsAre(AllOf(StartsWith("For LinkedIn and Facebook, strongly"), EndsWith("work account.")),
                            "Use a dedicated account — not your personal or primary work account."));
    EXPECT_THAT(highlighted_in(disclaimer), ElementsAre(StartsWith("For LinkedIn and Facebook we\n"),
                                                        EndsWith("entirely yours."), EndsWith("use of the tool.")));

    window.wm("geometry", {"480x400"});
    ASSERT_TRUE(pump_until([&] { return window.winfo("height") == 400; }));
    const auto close = test::widgets_of_class(window, "TButton").at(0);
    EXPECT_EQ(close.winfo("height"), close.winfo("reqheight"));
}

TEST_F(HelpWindows, TheFeedbackFormStartsAtTheCurrentMode) {
    const std::vector<std::pair<std::string, std::string>> cases{{"Maps", "Google Maps"},
                                                                 {"Google Business", "Google Business"},
                                                                 {"LinkedIn", "LinkedIn"},
                                                                 {"Facebook Pages", "Facebook Pages"},
                                                                 {"", "Other"}};
    for (const auto& [label, choice] : cases) {
        mode_label.set(label);
        const auto form = open("Send feedback...");
        EXPECT_EQ(test::widgets_of_class(form, "TCombobox").at(0).call({"get"}), choice);
        test::click(form, "Cancel");
        EXPECT_FALSE(form.exists());
    }
}

TEST_F(HelpWindows, TheFeedbackFormGrowsWithLargeFonts) {
    EXPECT_EQ(open("Send feedback...").winfo("height"), 540);
    root.run({"ttk::style", "configure", "TLabel", "-padding", 30});
    const auto form = open("Send feedback...");
    EXPECT_TRUE(pump_until([&] { return form.winfo("height") == form.winfo("reqheight") + 24; }));
    EXPECT_GT(form.winfo("height"), 540);
}

}  // namespace
}  // namespace quillbay
