// What goes wrong in the middle of a run gives one message, and costs no record that was collected.
#include <csignal>

#include "fixtures/exported_files.h"
#include "fixtures/program_test.h"
#include "sites/all_sites.h"

namespace quillbay {
namespace {

using nlohmann::json;
using test::column;

class Faults : public test::ProgramTest {
protected:
    // The server must know the sites before any test opens the program.
    Faults() { test::install_all_sites(server, "cafes"); }

    /// Gets as far as the third place of a Maps run.
    void collect_two_places() {
        open_main_window(Mode::Maps);
        press(MAIN_WINDOW, {"F5"});
        // Returns once the request for the third place has arrived. The gate holds it there, so
        // exactly two places are collected.
        third_place.wait_for_request();
    }

    /// Any second box would keep the export from opening.
    void expect_one_error_and_both_places() {
        press("Scrape error", {"Return"});
        // Reads back what the user would get: exactly the two finished places, with no row for the
        // one under way.
        const auto rows = test::read_export("xlsx", export_as("rescued.xlsx"));
        EXPECT_EQ(column(rows, "Name"), json({"Harbour Cafe", "Corner Kiosk"}));
        EXPECT_EQ(column(rows, "Status"), json({"ok", "no_img"}));
        close_and_expect_clean_exit();
    }

    // Relies on the driver being the first child of the program; at() throws if there is none.
    int driver() const { return test::children_of(program->id()).at(0); }

    test::Gate third_place{server, "www.google.com/maps/place/lighthouse-museum/*"};
};

TEST_F(Faults, TheUserClosesTheTab) {
    // The key press below needs a browser window on the screen.
    const test::ScopedVariable visible("STAND_IN_HEADLESS", "");
    collect_two_places();
    press(".* - (Chromium|Google Chrome)", {"ctrl+w"});
    expect_one_error_and_both_places();
}

TEST_F(Faults, ChromeIsKilled) {
    collect_two_places();
    // The browser is in turn the first child of the driver.
    kill(test::children_of(driver()).at(0), SIGKILL);
    expect_one_error_and_both_places();
}

TEST_F(Faults, TheDriverIsKilled) {
    collect_two_places();
    // Taken before the kill, while the processes can still be found through their parent.
    const auto browser = test::descendants_of(driver());
    kill(driver(), SIGKILL);
    expect_one_error_and_both_places();
    EXPECT_TRUE(test::all_end(browser));
}

TEST_F(Faults, TheResultsAreClearedAndTheLaterOnesStillGetTheirOwnAddresses) {
    collect_two_places();
    press(MAIN_WINDOW, {"F10", "Return"});  // With Export disabled, the File menu begins at Clear Results.
    press("Confirm", {"Return"});
    // The third place was requested before the clearing, so it is the first row of the new
    // results.
    third_place.open();
    press("Crawl complete", {"Return"});

    const auto rows = test::read_export("xlsx", export_as("later.xlsx"));
    EXPECT_EQ(column(rows, "Name"), json({"The Lighthouse Museum", "Café Zoë"}));
    // The address must stay with its own place, though the rows have moved up by two.
    EXPECT_EQ(column(rows, "Email"), json({"tickets@lighthouse.sites.test", nullptr}));
    close_and_expect_clean_exit();
}

TEST_F(Faults, TheDiskIsFullAndTheExportGoesElsewhere) {
    // Gives the program its own mount namespace, so a tiny disk can be mounted without being root.
    // The small file fills its only 4 KiB page. With exec the program takes over the shell's
    // process, so its id stays the one that was started.
    wrapper = {"unshare", "-rm", "sh", "-c",
               R"(mkdir full && mount -t tmpfs -o size=4k tmpfs full && echo older >full/older && exec "$0")"};
    collect_two_places();
    // Stopping lets the place under way finish once the gate opens, which is why three rows are
    // expected.
    press(MAIN_WINDOW, {"Escape"});
    third_place.open();
    press("Crawl stopped", {"Return"});

    press(MAIN_WINDOW, {"ctrl+e"});
    enter("Export Scraped Listings", "full/leads.xlsx");
    press("Export failed", {"Return"});
    // The dialog is still in full, so the relative path leads out of it to the test's folder.
    export_as("../leads.xlsx");  // The dialog opens where it was last.
    const auto rows = test::read_export("xlsx", folder / "leads.xlsx");
    EXPECT_EQ(column(rows, "Status"), json({"ok", "no_img", "ok"}));
    close_and_expect_clean_exit();
}

TEST_F(Faults, ASecondCopyGivesUpAndLeavesTheFirstItsRun) {
    const test::ScopedVariable visible("STAND_IN_HEADLESS", "");
    collect_two_places();
    // Started while the first copy is held at the third place with its browser running.
    platform::ChildProcess second(executable(), {});
    choose_mode(Mode::Maps);
    press("Could not start browser", {"Return"});
    EXPECT_EQ(second.wait_for_exit(30s), 1);

    third_place.open();
    press("Crawl complete", {"Return"});
    // All four places are there, so the first run went on unharmed. CSV holds only text, and a
    // missing count is an empty cell.
    EXPECT_EQ(column(test::read_export("csv", export_as("first.csv")), "Reviews"),
              json({"2345.0", "", "1020.0", "12.0"}));
    close_and_expect_clean_exit();
}

}  // namespace
}  // namespace quillbay
