/*
 * Opens the questions that come before a run, the choice of fields and the closing summary over a
 * real root window, and checks the answers they give back. These calls return only when their
 * dialog has closed, so a test first tells expect_dialog which title to wait for and what to do
 * there, a key or a function, and then makes the call. Cancelling gives an empty optional, or
 * false for the fields. Message boxes are recorded instead: take_boxes hands over those shown so
 * far, and answer_next_box sets a reply beforehand.
 */
#include "gui/dialogs/run_dialogs.h"

#include "fixtures/window_test.h"

namespace quillbay::gui {
namespace {

using test::click;
using test::fill_entry;
using test::texts_in;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr auto FIELDS_TITLE = "Customize Data Fields To Extract";

class RunDialogs : public test::WindowTest {
protected:
    RunDialogs() {
        // The tests on placement calculate with this size, and the update makes it take effect
        // before anything is measured.
        root.wm("geometry", {"1280x800+100+130"});
        root.run({"update"});
    }

    // Tk keeps the state of a check button in the variable that its -variable option names, so the
    // value is read from there.
    static bool is_checked(const tk::Window& dialog, std::string_view text) {
        return dialog.run({"set", test::widget_with_text(dialog, text).cget("variable")}) == "1";
    }

    // Keeps the selection in use; another object of this type sees just what has been remembered.
    ExtractFieldSettings settings;
};

TEST_F(RunDialogs, EveryWayOfCancellingGivesNoAnswer) {
    // The answers have different types, so each call is reduced to whether there was one.
    const std::vector<std::pair<std::string, std::function<bool()>>> dialogs{
        {"Choose a bot", [&] { return ask_bot_mode(root).has_value(); }},
        {"Records to scrape", [&] { return ask_record_limit(root, {.proposed = 5}).has_value(); }},
        {"Contact Information Extraction", [&] { return ask_contact_info(root).has_value(); }},
        {"Profile Crawl Pacing", [&] { return ask_profile_delay(root).has_value(); }},
        {"Delay between pages", [&] { return ask_facebook_delay(root).has_value(); }},
        {FIELDS_TITLE, [&] { return customize_fields(root, Mode::Maps, settings); }},
    };
    for (const auto& [title, is_answered] : dialogs) {
        SCOPED_TRACE(title);
        expect_dialog(title, "<Escape>");
        EXPECT_FALSE(is_answered());
        expect_dialog(title, test::close_by_title_bar);
        EXPECT_FALSE(is_answered());
        // This question has no third way out to test: its "No, Skip" is an answer, false, and not
        // a cancel.
        if (title == "Contact Information Extraction") continue;
        expect_dialog(title, [](const auto& dialog) { click(dialog, "Cancel"); });
        EXPECT_FALSE(is_answered());
    }
}

TEST_F(RunDialogs, TheModePickerStartsAtMapsAndKeepsClearOfATinyParent) {
    // A parent of one pixel gives no room to centre in; the dialog then stands 40 pixels right of
    // and below the parent's corner.
    root.wm("geometry", {"1x1+80+80"});
    root.run({"update"});
    expect_dialog("Choose a bot", [&](const auto& dialog) {
        EXPECT_THAT(dialog.wm("geometry"), testing::EndsWith("+" + std::to_string(root.winfo("rootx") + 40) + "+" +
                                                             std::to_string(root.winfo("rooty") + 40)));
        press(dialog, "<Return>");
    });
    EXPECT_EQ(ask_bot_mode(root), Mode::Maps);

    expect_dialog("Choose a bot", [](const auto& dialog) {
        click(dialog, "Facebook Pages");
        // Return confirms the choice even when it is pressed on the Cancel button.
        press(test::widget_with_text(dialog, "Cancel"), "<Return>");
    });
    EXPECT_EQ(ask_bot_mode(root), Mode::Facebook);
}

TEST_F(RunDialogs, TheRecordLimitMustBeAPositiveWholeNumberAndAHighOneConfirmed) {
    expect_dialog("Records to scrape", [&](const auto& dialog) {
        EXPECT_THAT(texts_in(dialog), Contains("Warning: values above 100 per run are not recommended."));
        // Each text must lead to a box and leave the dialog open for the next one. The last
        // number, about 10^20, does not fit in 64 bits and counts as invalid too.
        for (const auto* text : {"0", "-5", "abc", "2.5", "", "99999999999999999999"}) {
            fill_entry(dialog, text);
            click(dialog, "Continue");
            EXPECT_EQ(take_boxes().at(0).at("title"), "Invalid number") << text;
        }
        // The blanks are ignored, and 101 is the first number above the limit of 100. Declining
        // the confirmation returns to the dialog with the number still there, so the second click
        // can accept it.
        fill_entry(dialog, " 101 ");
        answer_next_box("cancel");
        click(dialog, "Continue");
        EXPECT_THAT(take_boxes().at(0).at("message"),
                    StartsWith("You entered 101, which is above the recommended 100"));
        click(dialog, "Continue");
    });
    EXPECT_EQ(ask_record_limit(root, {.proposed = 100, .warn_above = 100}), 101);
    // Drops the second confirmation, so that the check for no boxes below speaks of 100 alone,
    // which equals the limit and is not above it.
    take_boxes();

    expect_dialog("Records to scrape", "<Return>");
    EXPECT_EQ(ask_record_limit(root, {.proposed = 100, .warn_above = 100}), 100);
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(RunDialogs, WithoutARecommendedMaximumAnyPositiveNumberPassesUnasked) {
    expect_dialog("Pages to crawl", [&](const auto& dialog) {
        EXPECT_THAT(texts_in(dialog), Not(Contains(HasSubstr("Warning"))));
        fill_entry(dialog, "5000");
        press(dialog, "<Return>");
    });
    EXPECT_EQ(ask_record_limit(root, {.title = "Pages to crawl", .proposed = 50}), 5000);
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(RunDialogs, ContactInformationIsYesOnReturn) {
    expect_dialog("Contact Information Extraction", "<Return>");
    EXPECT_EQ(ask_contact_info(root), true);
    expect_dialog("Contact Information Extraction", [](const auto& dialog) { click(dialog, "No, Skip"); });
    EXPECT_EQ(ask_contact_info(root), false);
}

TEST_F(RunDialogs, TheTypedPacingCountsOnlyWhileCustomIsChosen) {
    struct Case {
        std::string typed;
        std::string choice;
        DelayRange range;
    };
    // The typed 7-9 stays in the entry while a preset is chosen and must not leak into its range.
    // A text that cannot be read gives the recommended 2 to 5 seconds instead of an error.
    for (const auto& c : std::vector<Case>{{"7-9", "Recommended", {2s, 5s}},
                                           {"7-9", "Fast", {1s, 2s}},
                                           {"7-9", "Safe", {4s, 8s}},
                                           {"7-9", "Custom range", {7s, 9s}},
                                           {"abc", "Custom range", {2s, 5s}}}) {
        expect_dialog("Profile Crawl Pacing", [&](const auto& dialog) {
            const auto entry = test::widgets_of_class(dialog, "Entry").at(0);
            EXPECT_EQ(entry.cget("state"), "disabled");
            // The entry is disabled at first, so Custom has to be chosen before anything can be
            // typed.
            click(dialog, "Custom range");
            fill_entry(dialog, c.typed);
            click(dialog, c.choice);
            EXPECT_EQ(entry.cget("state") == "normal", c.choice == "Custom range");
            click(dialog, "Continue");
        });
        EXPECT_EQ(ask_profile_delay(root), c.range) << c.choice;
    }
}

TEST_F(RunDialogs, ChoosingCustomSelectsTheTypedRangeAndReturnTakesItFromTheEntry) {
    expect_dialog("Profile Crawl Pacing", [&](const auto& dialog) {
        const auto entry = test::widgets_of_class(dialog, "Entry").at(0);
        dialog.run({"update"});  // Until it is mapped, Tk only notes a focus for later.
        click(dialog, "Custom range");
        fill_entry(dialog, "7-9");
        click(dialog, "Safe");
        // Coming back to Custom must keep the text, put the focus in the entry and select its
        // content, so that typing replaces it.
        click(dialog, "Custom range");
        EXPECT_EQ(entry.call({"get"}), "7-9");
        EXPECT_EQ(dialog.run({"focus", "-lastfor", dialog}), entry.tk_name());  // Also while the program has no focus.
        EXPECT_EQ(entry.call({"selection", "present"}), "1");
        // A single number stands for both ends of the range, and zero is allowed.
        fill_entry(dialog, "0");
        press(entry, "<Return>");
    });
    EXPECT_EQ(ask_profile_delay(root), (DelayRange{0s, 0s}));
}

TEST_F(RunDialogs, TheFacebookDelayRefusesOnlyAnEmptyText) {
    expect_dialog("Delay between pages", [&](const auto& dialog) {
        // Blanks count as empty and are refused with a box, while "abc" is accepted and gives the
        // range of 1 to 3 seconds.
        fill_entry(dialog, "  ");
        click(dialog, "Continue");
        EXPECT_EQ(take_boxes().at(0).at("title"), "Invalid delay");
        fill_entry(dialog, "abc");
        click(dialog, "Continue");
    });
    EXPECT_EQ(ask_facebook_delay(root), (DelayRange{1s, 3s}));
}

TEST_F(RunDialogs, TheSummaryStandsOverItsParentAndHandsAnEarlierGrabBack) {
    const tk::Toplevel earlier(root);
    // Tk refuses a grab for a window that is not on the screen yet, so it has to be mapped first.
    root.run({"update"});
    earlier.grab();
    expect_dialog("Crawl stopped", [&](const auto& dialog) {
        EXPECT_THAT(texts_in(dialog),
                    ElementsAre("The crawl was stopped.", "Records in memory: 1200\nAdded this run: 0", "OK"));
        // Centred across, but with a third of the free height above. A dialog of 300 by 200 would
        // stand (1280 - 300) / 2 = 490 right of and (800 - 200) / 3 = 200 below the corner of the
        // root window.
        const int x = root.winfo("rootx") + (1280 - dialog.winfo("width")) / 2;
        const int y = root.winfo("rooty") + (800 - dialog.winfo("height")) / 3;
        root.run({"update"});
        EXPECT_THAT(dialog.wm("geometry"), testing::EndsWith("+" + std::to_string(x) + "+" + std::to_string(y)));
        test::close_by_title_bar(dialog);
    });
    show_crawl_complete_dialog(root, {.stopped = true, .total = 1200, .added = 0});
    // The summary takes the grab for itself, so the window that had it before must get it back at
    // the end.
    EXPECT_EQ(root.grab_holder().value().tk_name(), earlier.tk_name());
}

TEST_F(RunDialogs, EveryKeyClosesTheSummaryButReturnLeavesTheFieldsOpen) {
    for (const auto* key : {"<Return>", "<Escape>"}) {
        expect_dialog("Crawl complete", key);
        show_crawl_complete_dialog(root, {.total = 1, .added = 1});
    }
    expect_dialog(FIELDS_TITLE, [](const tk::Window& dialog) {
        // Here Return must not save or close, as the check right after it shows; Escape then
        // cancels.
        press(dialog, "<Return>");
        EXPECT_TRUE(dialog.exists());
        press(dialog, "<Escape>");
    });
    EXPECT_FALSE(customize_fields(root, Mode::Maps, settings));
}

TEST_F(RunDialogs, FieldsAreSavedForThisSessionOrRemembered) {
    expect_dialog(FIELDS_TITLE, [&](const auto& dialog) {
        EXPECT_TRUE(is_checked(dialog, "Check/Uncheck All"));
        // One field off takes the mark from the box for all. Its next click checks everything, Zip
        // included, and the one after clears everything but Name.
        click(dialog, "Zip");
        EXPECT_FALSE(is_checked(dialog, "Check/Uncheck All"));
        click(dialog, "Check/Uncheck All");
        EXPECT_TRUE(is_checked(dialog, "Zip"));
        click(dialog, "Check/Uncheck All");
        // Clicking Name has no effect because it is required. City comes before Hours_By_Day in
        // the result although it was clicked later: the order is that of the fields, not of the
        // clicks.
        for (const auto* item : {"Name (required)", "Hours by day", "City"}) click(dialog, item);
        click(dialog, "Save");
    });
    EXPECT_TRUE(customize_fields(root, Mode::Maps, settings));
    EXPECT_THAT(settings.selected_ids(Mode::Maps), ElementsAre("Name", "City", "Hours_By_Day"));

    expect_dialog(FIELDS_TITLE, [](const auto& dialog) {
        // The click on City unchecks it, for this session only.
        for (const auto* text : {"City", "Use this selection for current session only.", "Save"}) click(dialog, text);
    });
    EXPECT_TRUE(customize_fields(root, Mode::Maps, settings));
    EXPECT_THAT(settings.selected_ids(Mode::Maps), ElementsAre("Name", "Hours_By_Day"));
    // A new object reads what was remembered, and there City is still selected from the first
    // save.
    EXPECT_THAT(ExtractFieldSettings().selected_ids(Mode::Maps), ElementsAre("Name", "City", "Hours_By_Day"));
}

TEST_F(RunDialogs, FacebookHasNoRequiredFieldButNeedsOne) {
    expect_dialog(FIELDS_TITLE, [&](const auto& dialog) {
        EXPECT_THAT(texts_in(dialog), Not(Contains(testing::AnyOf(HasSubstr("(required)"), HasSubstr("always")))));
        // With no required field, this click leaves nothing selected, and saving that is refused
        // while the dialog stays open.
        click(dialog, "Check/Uncheck All");
        click(dialog, "Save");
        EXPECT_EQ(take_boxes().at(0).at("title"), "No fields selected");
        click(dialog, "Cancel");
    });
    EXPECT_FALSE(customize_fields(root, Mode::Facebook, settings));
    // After the cancel all 17 fields are still selected, so unchecking them in the dialog has not
    // touched the settings.
    EXPECT_EQ(settings.selected_ids(Mode::Facebook).size(), 17);
}

}  // namespace
}  // namespace quillbay::gui
