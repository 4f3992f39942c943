// Start, Stop, the events of a run, switching mode and clearing, as the main window handles them.
#include "base/log.h"
#include "gui/main_window_fixture.h"

namespace quillbay::gui {
namespace {

using test::click;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The test plays the scraper: browser keeps the options of each run that was started, and the
// events that a test sends are what the window sees of that run.
class RunControl : public test::MainWindowTest {
protected:
    static ScrapeEvent place(const std::string& name) { return ListingEvent{Listing{.name = name}}; }

    // The index counts the listings of the run from 0, not the rows of the table, which may also
    // hold records of earlier runs.
    static ScrapeEvent enriched(std::size_t index, const std::string& name) {
        return UpdateEvent{index, {.name = name, .email = name + "@mail.test"}};
    }

    // Gives the tags at the first place where the text occurs, searching from the top of the log.
    // The "--" keeps Tk from reading a text that starts with a dash as an option.
    std::string tags_of_line(std::string_view beginning) const {
        return log().call({"tag", "names", log().call({"search", "--", beginning, "1.0"})});
    }
};

TEST_F(RunControl, TheControlsFollowARunFromStartThroughStopToItsSummary) {
    EXPECT_THAT(enabled(), ElementsAre("Start", "Mode"));
    click(root, "Start");
    EXPECT_THAT(enabled(), ElementsAre("Stop"));

    // The blanks around the keyword are there on purpose: the chip drops them, while the log shows
    // the keyword as it came. Export stays disabled during the run although a record is already
    // held.
    send({LogEvent{"Scanning"}, ListingEvent{Listing{.keyword = " cafes ", .name = "Zoë", .rating = 4.0}}});
    EXPECT_THAT(column("Rating"), ElementsAre("4.0"));
    EXPECT_EQ(chip(), "Keyword  cafes");
    EXPECT_THAT(enabled(), ElementsAre("Stop"));

    click(root, "Stop");
    EXPECT_TRUE(browser.stop_flag->is_set());
    // A stop is a request, so between the click and the end of the run neither Start nor Stop can
    // be used.
    EXPECT_THAT(enabled(), IsEmpty());
    EXPECT_THAT(finish_run("Crawl stopped"), Contains("Records in memory: 1\nAdded this run: 1"));
    EXPECT_THAT(enabled(), ElementsAre("Start", "Export", "Mode"));
    EXPECT_THAT(log_lines(),
                ElementsAre("Starting crawler...", "Scanning", "Record #1 --------------", "Keyword:  cafes ",
                            "Name: Zoë", "Full Address: ", "Stop requested — finishing current listing then halting...",
                            "Crawler complete..."));
    EXPECT_EQ(tags_of_line("Starting"), "");
    EXPECT_EQ(tags_of_line("Crawler complete"), "complete_tag");

    // The second run gets a flag that is not set, or it would halt at once. The record of the
    // first run still counts in memory but not as added.
    click(root, "Start");
    EXPECT_FALSE(browser.stop_flag->is_set());
    EXPECT_THAT(finish_run(), Contains("Records in memory: 1\nAdded this run: 0"));
}

TEST_F(RunControl, ARunGetsWhatTheWindowHolds) {
    // One record of each kind, so that what is counted for the mode in use can be told from what
    // is gathered across all of them.
    collect({Listing{.keyword = "cafes", .maps_url = "https://maps.test/a", .place_id = "p1"},
             LinkedInProfile{.name = "Ada", .title = "CTO", .profile_url = "https://people.test/ada"},
             FacebookPage{.page_url = "https://pages.test/b", .name = "Bakery"}});
    EXPECT_THAT(log_lines(), IsSupersetOf({"Record #2 ------------", "Title: CTO", "Record #3 ------------",
                                           "Title: Bakery", "URL: https://pages.test/b"}));
    click(root, "Start");
    // collect makes a run of its own, which is number 0.
    const auto& options = browser.runs.at(1);
    EXPECT_EQ(options.keyword, "cafes");
    // Three records are held, but just one is a listing, the kind that the Maps mode shows. The
    // URLs below come from all three, with the place id marked by its prefix.
    EXPECT_EQ(options.already_count, 1);
    EXPECT_EQ(options.max_records, std::nullopt);
    EXPECT_THAT(options.existing_urls,
                ElementsAre("https://maps.test/a", "https://pages.test/b", "https://people.test/ada", "place:p1"));
}

TEST_F(RunControl, EachModeAsksItsQuestionsAndACancelChangesNothing) {
    switch_mode("Google Business");
    // The dialog's handler is set up before the click, because the click returns only after the
    // questions have been answered.
    expect_dialog("Records to scrape", [&](const auto& dialog) {
        EXPECT_THAT(test::texts_in(dialog), Contains(HasSubstr("Google Business / Places usually returns")));
        press(root, "<F5>");  // A second press must not ask a second time.
        press(dialog, "<Return>");
    });
    click(root, "Start");
    EXPECT_EQ(browser.runs.at(0).mode, Mode::Local);
    EXPECT_EQ(browser.runs.at(0).max_records, 100);
    finish_run();

    switch_mode("LinkedIn");
    const auto log_before = log_lines();
    // The first pass cancels at the last of three questions, the second answers it. The checks at
    // the top of the second pass show that the cancel left log and controls as they were, and
    // runs.at(1) below shows that it started no run.
    for (const auto* last_key : {"<Escape>", "<Return>"}) {
        EXPECT_EQ(log_lines(), log_before);
        EXPECT_THAT(enabled(), ElementsAre("Start", "Mode"));
        expect_dialog("Records to scrape", "<Return>");
        expect_dialog("Contact Information Extraction", [](const auto& dialog) { click(dialog, "No, Skip"); });
        expect_dialog("Profile Crawl Pacing", last_key);
        click(root, "Start");
    }
    EXPECT_EQ(browser.runs.at(1).max_records, 50);
    EXPECT_FALSE(browser.runs.at(1).scrape_contact_info);
    EXPECT_EQ(browser.runs.at(1).delay_range, (DelayRange{2s, 5s}));
    finish_run();

    switch_mode("Facebook Pages");
    expect_dialog("Delay between pages", "<Return>");
    expect_dialog("Pages to crawl", "<Return>");
    click(root, "Start");
    // The number asked for here limits the scrolling, not the records, so max_records stays empty
    // and the proposed 50 arrives as max_scrolls.
    EXPECT_EQ(browser.runs.at(2).max_records, std::nullopt);
    EXPECT_EQ(browser.runs.at(2).max_scrolls, 50);
    EXPECT_EQ(browser.runs.at(2).delay_range, (DelayRange{1s, 3s}));
}

TEST_F(RunControl, AFailedRunShowsOneBoxAndNoSummary) {
    click(root, "Start");
    // No DoneEvent follows yet: the error alone brings Start, Export and Mode back, while the run
    // still counts as alive.
    send({place("a"), ErrorEvent{"net::ERR_INCOMPLETE_CHUNKED_ENCODING"}});
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].at("title"), "Scrape error");
    EXPECT_EQ(boxes[0].at("message"), "net::ERR_INCOMPLETE_CHUNKED_ENCODING");
    EXPECT_EQ(tags_of_line("ERROR: net::"), "error_tag");
    EXPECT_THAT(enabled(), ElementsAre("Start", "Export", "Mode"));

    // The run is alive until its last event.
    click(root, "Start");
    pick(0, "LinkedIn");
    EXPECT_EQ(take_boxes().at(0).at("message"), "Stop the current scrape before switching mode.");
    EXPECT_EQ(test::widgets_of_class(root, "TCombobox").at(0).call({"get"}), "Maps");
    // The second click on Start has started nothing, since the first run had not sent its last
    // event.
    EXPECT_EQ(browser.runs.size(), 1);
    send({DoneEvent()});

    click(root, "Start");
    // An error without a text gets a general message, so the box is not empty.
    send({ErrorEvent{""}, DoneEvent()});
    EXPECT_EQ(take_boxes().at(0).at("message"), "Something went wrong while scraping.");
    // A run made from start to end shows that the failures have left nothing behind that blocks
    // the next one.
    collect({});
}

TEST_F(RunControl, AnEntryIsStyledWholeByItsWordsAndTheLogTakesNoTyping) {
    click(root, "Start");
    // The texts test the choice of tag: "TERRORS" contains "error" inside a word and in capitals,
    // an empty entry still takes a line, and the listing has "Complete" in its name and "Error" in
    // its address.
    send({LogEvent{"Opened 'TERRORS of the Deep'"}, LogEvent{""}, LogEvent{"Page 2 of 3"},
          ListingEvent{Listing{.name = "Complete Auto Repair", .full_address = "1 Error Lane"}}});
    EXPECT_EQ(tags_of_line("Opened"), "error_tag");
    EXPECT_EQ(tags_of_line("Page 2"), "");
    EXPECT_EQ(tags_of_line("Record #1"), "complete_tag");  // Of both words, "complete" counts first.
    // The address line alone would count as an error; it has the other tag because a record's
    // lines are styled as one entry.
    EXPECT_EQ(tags_of_line("Full Address: 1 Error Lane"), "complete_tag");

    const auto before = log_lines();
    EXPECT_THAT(before, testing::IsSupersetOf({"Opened 'TERRORS of the Deep'", "", "Page 2 of 3"}));
    for (const auto* key : {"<Key-x>", "<BackSpace>", "<Return>"}) {
        press(log(), key);
        EXPECT_EQ(log_lines(), before) << key;
    }
}

TEST_F(RunControl, PollingGoesOnAfterAHandlerHasFailed) {
    // With Tk's message box replaced by a command that raises an error, the handler of the
    // ErrorEvent fails in the middle of a drain.
    root.run({"proc", "tk_messageBox", "args", "error {no box}"});
    click(root, "Start");
    configure_logging();
    testing::internal::CaptureStderr();
    send({ErrorEvent{"lost"}, DoneEvent()});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no box"));
    // Nothing new is sent here. The DoneEvent that stood behind the failing event must still be
    // handled, which the last line of the run in the log proves.
    send({});
    EXPECT_THAT(log_lines(), Contains("Crawler complete..."));
}

TEST_F(RunControl, UpdatesReachOnlyTheRecordsThatAreStillHeld) {
    collect({Listing{.keyword = "cafes", .name = "earlier"}});
    click(root, "Start");
    // Index 1 is the run's second listing, "b", which stands in the third row because "earlier"
    // comes before it.
    send({place("a"), place("b"), enriched(1, "b")});
    EXPECT_THAT(column("Email"), ElementsAre("", "", "b@mail.test"));

    // A "no" must leave all three records in place; the same click with "yes" then empties the
    // table.
    answer_next_box("no");
    click(root, "Clear results");
    EXPECT_EQ(count(), "Showing all 3 record(s)");
    answer_next_box("yes");
    click(root, "Clear results");
    EXPECT_EQ(count(), "Showing all 0 record(s)");
    EXPECT_THAT(column("Name"), IsEmpty());
    EXPECT_EQ(chip(), "Keyword  cafes");

    // Clearing does not restart the run's count: "a" and "b" were 0 and 1, so "c" is 2 and "d" is
    // 3. Updates for 0 and 1 meet records that are gone, and 4 was not sent at all; they must be
    // dropped without touching "c" or "d".
    send({place("c"), place("d"), enriched(3, "d"), enriched(0, "a"), enriched(1, "b"), enriched(4, "never")});
    EXPECT_THAT(column("Name"), ElementsAre("c", "d"));
    EXPECT_THAT(column("Email"), ElementsAre("", "d@mail.test"));
    // Clearing the results has emptied the log too, and the numbering of the records starts again
    // at 1.
    EXPECT_EQ(log_lines().at(0), "Record #1 --------------");

    answer_next_box("yes");
    menu({"File"}).call({"invoke", "Clear Results"});
    // Four listings came in during this run, but the summary counts those still held, and the
    // second clearing has removed the last two.
    EXPECT_THAT(finish_run(), Contains("Records in memory: 0\nAdded this run: 0"));
    EXPECT_THAT(enabled(), ElementsAre("Start", "Mode"));
}

TEST_F(RunControl, OneDrainRefillsTheTableOnceAndBeforeItsSummary) {
    click(root, "Start");
    root.run({"set", "inserts", 0});
    // Tcl calls the lambda before each command on the table, and it counts those whose first
    // argument is insert. Rows are thus counted as they are written, which the final content could
    // not show.
    root.run({"trace",
              "add",
              "execution",
              table(),
              "enter",
              {"apply", {"call op", "if {[lindex $call 1] eq {insert}} {incr ::inserts}"}}});
    // All 201 events wait in one drain. A refill after each listing would insert 1 + 2 + ... + 100
    // = 5050 rows before the first update; a single refill inserts 100.
    std::vector<ScrapeEvent> events(100, place("a"));
    for (std::size_t i = 0; i < 100; ++i) events.push_back(enriched(i, "a"));
    events.emplace_back(DoneEvent());
    // The check runs while the summary is open, so it fails if the table is filled only after the
    // dialog.
    expect_dialog("Crawl complete", [&](const auto& dialog) {
        EXPECT_EQ(column("Email"), Texts(100, "a@mail.test"));
        click(dialog, "OK");
    });
    send(events);
    EXPECT_EQ(root.run({"set", "inserts"}), "100");
}

TEST_F(RunControl, ABoxFindsTheRowsOfItsDrainAndTheControlsOfItsMoment) {
    collect({Listing{.name = "earlier"}});
    // Each box notes the state of Start and the number of rows in the table.
    root.run({"set", "::start", test::widget_with_text(root, "Start")});
    root.run({"set", "::tree", table()});
    // The fixture's own recorder is kept under another name and called by the wrapper, so boxes
    // are still recorded and answered while the state is noted just before them.
    root.run({"rename", "tk_messageBox", "record_message_box"});
    root.run({"proc", "tk_messageBox", "args",
              "lappend ::seen [$::start cget -state] [llength [$::tree children {}]]; record_message_box {*}$args"});
    const auto seen = [this] { return root.run_for_list({"set", "::seen"}); };

    click(root, "Start");
    send({place("a"), place("b"), ErrorEvent{"lost"}});
    // The box opens in the middle of the drain, yet Start is already enabled and the table has
    // "earlier", "a" and "b".
    EXPECT_THAT(seen(), ElementsAre("normal", "3"));
    send({DoneEvent()});

    root.run({"set", "::seen", ""});
    pick(0, "LinkedIn");
    // The table changes to the new mode before the navigation has ended; LinkedIn has no records
    // here.
    EXPECT_THAT(column("Name"), IsEmpty());
    browser.finish_navigation("no network");
    root.run({"update"});
    EXPECT_THAT(seen(), ElementsAre("disabled", "3"));  // Start comes back only once the box is closed.
    EXPECT_THAT(enabled(), ElementsAre("Start", "Export", "Mode"));

    pick(0, "LinkedIn");  // The tab never got there, so it is tried again.
    EXPECT_THAT(browser.navigations, ElementsAre(Mode::LinkedIn, Mode::LinkedIn));
}

TEST_F(RunControl, KeysActWhileTheirButtonIsEnabledAlsoUnderThePointer) {
    // Without a run and without records, Stop and Export are disabled, so their keys must do
    // nothing.
    press(root, "<Escape>");
    press(root, "<Control-e>");
    EXPECT_THAT(log_lines(), IsEmpty());
    EXPECT_THAT(take_boxes(), IsEmpty());

    const auto hover_and_press = [&](std::string_view button, std::string_view key) {
        // Tk's own binding can set a button under the pointer to "active". A key that acted only
        // in the state "normal" would then fail.
        root.run({"event", "generate", test::widget_with_text(root, button), "<Enter>"});
        press(root, key);
    };
    hover_and_press("Start", "<F5>");
    // The first press has disabled Start, so this one must not lead to a second run.
    press(root, "<F5>");
    EXPECT_EQ(browser.runs.size(), 1);
    hover_and_press("Stop", "<Escape>");
    send({place("a")});
    finish_run("Crawl stopped");
    hover_and_press("Export", "<Control-e>");
    // With Shift or Caps Lock, Tk reports a capital E, which is a different key to it and needs a
    // binding of its own. Each of the two presses leads to one box.
    press(root, "<Control-E>");
    EXPECT_EQ(take_boxes().size(), 2);
}

TEST_F(RunControl, AModeSwitchShowsTheNewModeAtOnceAndGoesBackWhenItFails) {
    collect({Listing{.keyword = "cafes", .name = "Zoë"}, FacebookPage{.name = "Bakery"}});
    menu({"View"}).call({"invoke", "Clear Activity Log"});
    // Maps is already in use, so choosing it must not move the browser.
    pick(0, "Maps");
    EXPECT_THAT(browser.navigations, IsEmpty());

    menu({"Help", "Select Bot Type"}).call({"invoke", "Facebook Pages"});
    // While the browser is on its way neither a run nor another switch may begin, but the records
    // can still be exported.
    EXPECT_THAT(enabled(), ElementsAre("Export"));
    EXPECT_THAT(column("Title"), ElementsAre("Bakery"));
    EXPECT_THAT(tips().call({"get", "warn.first", "warn.last"}), HasSubstr("primary Facebook account"));
    EXPECT_EQ(chip(), "Keyword  —");

    // The failure takes back everything that was switched ahead: list, headings and instructions
    // are those of Maps again.
    browser.finish_navigation("no network");
    root.run({"update"});
    EXPECT_EQ(take_boxes().at(0).at("message"), "Could not navigate the browser.\n\nDetails: no network");
    EXPECT_THAT(enabled(), ElementsAre("Start", "Export", "Mode"));
    EXPECT_EQ(test::widgets_of_class(root, "TCombobox").at(0).call({"get"}), "Maps");
    EXPECT_EQ(headings().size(), 55);
    EXPECT_THAT(tips().call({"get", "1.0", "end"}), HasSubstr("Google Maps"));

    switch_mode("Google Business");
    EXPECT_EQ(headings().size(), 35);
    // The listing was collected under Maps; both modes show the same listings, with 55 and 35
    // headings.
    EXPECT_THAT(column("Name"), ElementsAre("Zoë"));
    EXPECT_THAT(browser.navigations, ElementsAre(Mode::Facebook, Mode::Local));
    EXPECT_THAT(log_lines(), ElementsAre("Switching browser to Facebook Pages...", HasSubstr("Facebook table uses"),
                                         HasSubstr("Set Facebook language"), "ERROR: could not switch mode: no network",
                                         "Switching browser to Google Business...", HasSubstr("listing columns"),
                                         "Browser ready for Google Business."));
}

TEST_F(RunControl, ChosenFieldsNarrowTheTableAndTheNextRunButNotOneUnderWay) {
    // The first click unchecks everything but Name, which is required, and the second adds one
    // field.
    expect_dialog("Customize Data Fields To Extract", [](const auto& dialog) {
        for (const auto* text : {"Check/Uncheck All", "Top Image URL", "Save"}) click(dialog, text);
    });
    menu({"Help"}).call({"invoke", "Customize Data Fields"});
    EXPECT_THAT(headings(), ElementsAre("id", "Name", "Top_Image_URL", "Saved_Image_Name", "Status"));
    EXPECT_THAT(log_lines(), ElementsAre(HasSubstr("Extract fields updated.")));

    click(root, "Start");
    // The run is told of the two chosen fields alone; id, Saved_Image_Name and Status stand in the
    // table without being asked of the scraper.
    EXPECT_EQ(browser.runs.at(0).wanted_headers, (HeaderSet{"Name", "Top_Image_URL"}));
    menu({"Help"}).call({"invoke", "Customize Data Fields"});
    EXPECT_EQ(take_boxes().at(0).at("message"), "Stop the current scrape before changing extract fields.");
}

TEST_F(RunControl, ClosingTheWindowUnderADialogEndsTheWaitQuietly) {
    switch_mode("LinkedIn");
    expect_dialog("Records to scrape", [&](const auto&) { root.destroy(); });
    // The click is queued so that it happens inside the main loop of run() below, which must then
    // end although a dialog was waiting on the destroyed window.
    root.after(0ms, [&] { click(root, "Start"); });
    configure_logging();
    testing::internal::CaptureStderr();
    application->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(browser.runs, IsEmpty());
}

TEST_F(RunControl, ClosingTheWindowUnderTheSummaryEndsThePollQuietly) {
    click(root, "Start");
    // The events go straight into the queue, so it is the window's own poll under run() that finds
    // them and opens the summary.
    browser.events->put(ListingEvent{Listing{.name = "a"}});
    browser.events->put(DoneEvent());
    expect_dialog("Crawl complete", [&](const auto&) { root.destroy(); });
    configure_logging();
    testing::internal::CaptureStderr();
    application->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RunControl, TheFeedbackFormStartsAtTheModeInUse) {
    switch_mode("LinkedIn");
    expect_dialog("Send Feedback", [](const tk::Window& form) {
        EXPECT_EQ(test::widgets_of_class(form, "TCombobox").at(0).call({"get"}), "LinkedIn");
        test::click(form, "Cancel");
    });
    menu({"Help"}).call({"invoke", "Send feedback..."});
    EXPECT_TRUE(pump_until([this] { return !root.grab_holder(); }));
}

TEST_F(RunControl, EscapeInAHelpWindowNeitherClosesItNorStopsTheRun) {
    click(root, "Start");
    for (const auto* title : {"About Quillbay Lite", "How To Use"}) {
        expect_dialog(title, [this](const tk::Window& window) {
            // As when a dialog of the run has taken the grab over and then closed.
            root.run({"grab", "release", window});
            press(window, "<Escape>");
            root.run({"update"});
            EXPECT_TRUE(window.exists());
            // Escape is also the key of Stop, so it must not reach the main window from here while
            // a run is going on.
            EXPECT_FALSE(browser.stop_flag->is_set());
            click(window, "Close");
        });
        menu({"Help"}).call({"invoke", title});
        EXPECT_TRUE(pump_until([this] { return !root.grab_holder(); }));
    }
    EXPECT_THAT(enabled(), ElementsAre("Stop"));
}

}  // namespace
}  // namespace quillbay::gui
