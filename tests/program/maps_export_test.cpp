/*
 * Runs the whole program against sites served by the test server, drives it by key presses alone
 * and reads back the workbook it exports. The run has to be complete before the export, and the
 * closing check comes last because it ends the program. `column` picks the cells under one header,
 * so that each check compares a whole field over all rows.
 */
#include "fixtures/exported_files.h"
#include "fixtures/program_test.h"
#include "sites/all_sites.h"

namespace quillbay {
namespace {

using nlohmann::json;

class WholeProgram : public test::ProgramTest {};

// The first row holds the headers. For an unknown header the index equals the header count, so
// `at` throws on a data row of that width instead of giving a wrong cell.
json column(const json& rows, const std::string& header) {
    const auto index = std::find(rows.at(0).begin(), rows.at(0).end(), header) - rows.at(0).begin();
    auto cells = json::array();
    for (std::size_t row = 1; row < rows.size(); ++row) cells.push_back(rows[row].at(index));
    return cells;
}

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
    const auto photo = column(rows, "Saved_Image_Name").at(0).get<std::string>();
    EXPECT_TRUE(std::filesystem::exists(folder / ("leads_photos/" + photo)));

    // Closing must also end the wait of a save dialog that is not the first.
    press(MAIN_WINDOW, {"ctrl+e"});
    // End does not answer the dialog, so it is still waiting when the program is closed.
    press("Export Scraped Listings", {"End"});
    close_and_expect_clean_exit();
}

}  // namespace
}  // namespace quillbay
