// The built program from the mode picker to the exported files, driven from outside.
#include "fixtures/exported_files.h"
#include "fixtures/fast_clock.h"
#include "fixtures/program_test.h"
#include "platform/files.h"
#include "sites/all_sites.h"

namespace quillbay {
namespace {

using nlohmann::json;
using test::column;

class WholeProgram : public test::ProgramTest {
protected:
    /// Through the Help menu, which is the last one, and whose first entry lists the modes.
    void switch_to(Mode mode) {
        // Left wraps from the first menu to the last one, and Right opens the list of modes under
        // its first entry.
        Texts keys{"F10", "Left", "Right"};
        // The mode's numeric value is the number of steps down, so the menu has to list the modes
        // in the order of the enum. Value 0 needs no step, and value 2 needs two.
        keys.insert(keys.end(), static_cast<std::size_t>(mode), "Down");
        keys.emplace_back("Return");
        press(MAIN_WINDOW, keys);
    }

    /// Start is disabled until the browser has got to the mode's start page, which nothing outside shows.
    void start_and_answer(const std::string& first_question, const std::string& answer) {
        // F5 is repeated until the question shows, while the answer is entered once, after the
        // loop.
        ASSERT_TRUE(test::eventually([&] {
            press(MAIN_WINDOW, {"F5"});
            return is_shown(first_question);
        }));
        enter(first_question, answer);
    }

    // Walks the dialog by focus alone, so the order of its controls matters. Five steps back reach
    // the switch for all fields, and space there clears them. The next two steps back each check
    // one field. Six steps forward from there end one stop before the control that had the focus
    // at first, which is Save. A control added near the end of the dialog would shift all of this.
    void keep_only_the_last_two_fields() {
        press(MAIN_WINDOW, {"F10", "Left", "Down", "Return"});
        const auto back = "shift+Tab";
        press("Customize Data Fields To Extract", {back, back, back, back, back, "space",  // Check/Uncheck All
                                                   back, "space", back, "space",           //
                                                   "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});  // Save
    }

    // Compares the bytes with the photo that the site serves, so an empty or cut file fails too. A
    // null name, as for a listing without a photo, makes `get` throw.
    bool has_photo(const std::string& photos_dir, const json& name) const {
        return platform::read_file(folder / (photos_dir + "/" + name.get<std::string>())) ==
               test::site_file("websites/photo.jpg");
    }
};

TEST_F(WholeProgram, AMapsRunIsEnrichedAndExportedWithItsPhotos) {
    test::install_all_sites(server, "harbour cafes");
    open_main_window(Mode::Maps);
    press(MAIN_WINDOW, {"F5"});
    press("Crawl complete", {"Return"});

    const auto rows = test::read_export("xlsx", export_as("leads.xlsx"));
    EXPECT_EQ(rows.at(0).size(), 55);
    EXPECT_EQ(column(rows, "id"), json({1, 2, 3, 4}));
    EXPECT_EQ(column(rows, "Keyword"), json(Texts(4, "harbour cafes")));
    EXPECT_EQ(column(rows, "Name"), json({"Harbour Cafe", "Corner Kiosk", "The Lighthouse Museum", "Café Zoë"}));
    EXPECT_EQ(column(rows, "Email"),
              json({"hello@harbour.sites.test", nullptr, "tickets@lighthouse.sites.test", nullptr}));
    EXPECT_EQ(column(rows, "Status"), json({"ok", "no_img", "ok", "ok"}));
    // The photo folder is named after the export, so `leads.xlsx` puts its photos into
    // `leads_photos`.
    EXPECT_TRUE(has_photo("leads_photos", column(rows, "Saved_Image_Name").at(0)));

    // Closing must also end the wait of a save dialog that is not the first.
    press(MAIN_WINDOW, {"ctrl+e"});
    press("Export Scraped Listings", {"End"});
    close_and_expect_clean_exit();
}

TEST_F(WholeProgram, AllFourModesInOneSittingAndANarrowedSelectionAfterARestart) {
    test::install_all_sites(server, "cafes");
    // Holds back the page of the second place. Without it the run could be over before Escape is
    // pressed.
    test::Gate second_place(server, "www.google.com/maps/place/corner-kiosk/*");
    open_main_window(Mode::Maps);
    press(MAIN_WINDOW, {"F5"});
    second_place.wait_for_request();
    // The stop is asked for while the second page is still held, and only then is the page let
    // through. The place in progress is finished, so two of the four places are in the export.
    press(MAIN_WINDOW, {"Escape"});
    second_place.open();
    press("Crawl stopped", {"Return"});
    EXPECT_EQ(column(test::read_export("csv", export_as("stopped.csv")), "Name"),
              json({"Harbour Cafe", "Corner Kiosk"}));

    press(MAIN_WINDOW, {"F5"});
    press("Crawl complete", {"Return"});
    // The second run goes on from the places already held: over both runs the first place was
    // requested once.
    EXPECT_EQ(server.requests("www.google.com/maps/place/harbour-cafe").size(), 1);

    switch_to(Mode::LinkedIn);
    start_and_answer("Records to scrape", "2");
    // Return accepts what this dialog and the next one propose.
    press("Contact Information Extraction", {"Return"});
    press("Profile Crawl Pacing", {"Return"});
    press("Crawl complete", {"Return"});
    const auto people = test::read_export("xlsx", export_as("people.xlsx"));
    EXPECT_EQ(people.at(0).size(), 23);
    EXPECT_EQ(column(people, "Name"), json({"Amara Okafor", "Ben Tan"}));
    EXPECT_EQ(column(people, "Email"), json({"amara@velocity.sites.test", nullptr}));
    EXPECT_TRUE(has_photo("people_photos", column(people, "Saved_Image_Name").at(0)));

    switch_to(Mode::Facebook);
    // A delay of 0 keeps the crawl from pausing between pages.
    start_and_answer("Delay between pages", "0");
    enter("Pages to crawl", "2");
    press("Crawl complete", {"Return"});
    const auto pages = test::read_export("csv", export_as("pages.csv"));
    EXPECT_EQ(pages.at(0).size(), 19);
    EXPECT_EQ(column(pages, "Title"), json({"Harbour Bakery", "The Watchmakers Guild"}));
    EXPECT_EQ(column(pages, "Phone"), json({"+1 217-555-0100", "+44 20 7946 0000"}));

    // This mode also shows the places from Maps.
    switch_to(Mode::Local);
    start_and_answer("Records to scrape", "1");
    press("Crawl complete", {"Return"});
    const auto places = test::read_export("xlsx", export_as("places.xlsx"));
    EXPECT_EQ(places.at(0).size(), 35);
    // The four places from Maps come first and the new record follows. Harbour Cafe is listed
    // twice, so a place found in both modes is not merged.
    EXPECT_EQ(column(places, "Name"),
              json({"Harbour Cafe", "Corner Kiosk", "The Lighthouse Museum", "Café Zoë", "Harbour Cafe"}));
    // The first Harbour Cafe comes from the stopped run and has no email, although a full run
    // finds one. The second run did not make up for it. The last row was enriched in this mode and
    // has the address.
    EXPECT_EQ(column(places, "Email"),
              json({nullptr, nullptr, "tickets@lighthouse.sites.test", nullptr, "hello@harbour.sites.test"}));
    EXPECT_EQ(column(places, "Rating"), json({4.6, nullptr, 4.2, 3.8, 4.6}));
    // The selection is changed just before the program is closed, so the next launch can have it
    // only from what was saved.
    keep_only_the_last_two_fields();
    close_and_expect_clean_exit();

    open_main_window(Mode::Local);
    // The records of the first session are gone after the restart, so the export below holds a
    // single row, numbered from 1 again.
    start_and_answer("Records to scrape", "1");
    press("Crawl complete", {"Return"});
    // Six columns come out for two checked fields, so the selection narrows the export but is not
    // the whole of it. Cells read from CSV are text, hence "1" here and the number 1 in the
    // workbook checks. The photo's file name joins the id and the name, with the blank turned into
    // an underscore.
    EXPECT_EQ(test::read_export("csv", export_as("narrow.csv")),
              json({{"id", "Name", "Top_Image_URL", "URL", "Saved_Image_Name", "Status"},
                    {"1", "Harbour Cafe", "https://lh3.googleusercontent.com/p/harbour=w800-h800-n-k-no",
                     "https://www.google.com/maps?ftid=0x1:0xa", "1_Harbour_Cafe.jpg", "ok"}}));
    EXPECT_TRUE(has_photo("narrow_photos", "1_Harbour_Cafe.jpg"));
    close_and_expect_clean_exit();
}

}  // namespace
}  // namespace quillbay
