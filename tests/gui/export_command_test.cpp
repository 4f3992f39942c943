#include "base/regex.h"
#include "gui/main_window_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay::gui {
namespace {

using platform::to_utf8;
using test::click;
using testing::ElementsAre;
using testing::StartsWith;

class ExportCommand : public test::MainWindowTest {
protected:
    /// Exports to the file, and returns the box that follows the save dialog.
    Box export_to(const std::filesystem::path& file) {
        answer_next_box(to_utf8(file));
        click(root, "Export");
        return take_boxes().at(1);
    }

    void choose_only_field(const std::string& label) {
        expect_dialog("Customize Data Fields To Extract", [&](const auto& dialog) {
            for (const auto& text : Texts{"Check/Uncheck All", label, "Save"}) click(dialog, text);
        });
        menu({"Help"}).call({"invoke", "Customize Data Fields"});
    }

    test::TempDir folder;
};

TEST_F(ExportCommand, WritesWhatTheTableShowsOrTheWholeModeWhenThatIsNothing) {
    choose_only_field("Phone");
    browser.on_prefetch = [](const auto&, const auto&) { ADD_FAILURE() << "No photo column is chosen."; };
    collect({Listing{.id = 1, .name = "a", .phone = "1"}, Listing{.id = 2, .name = "b"}, Listing{.id = 3, .name = "b"},
             FacebookPage{.name = "page", .phone = "2"}});
    const auto file = folder / "leads.CSV";

    click(root, "Has Phone");
    EXPECT_EQ(export_to(file).at("message"), "Saved 1 record(s) to:\n" + to_utf8(file));
    EXPECT_EQ(platform::read_file(file), "id,Name,Phone,Status\r\n1,a,1,\r\n");

    click(root, "Has Email");
    EXPECT_EQ(export_to(file).at("message"), "Saved 2 record(s) (1 duplicate(s) removed) to:\n" + to_utf8(file));

    // The folder beside the file is named whenever it holds something, also from an earlier export.
    std::filesystem::create_directories(folder / "leads_photos");
    platform::save_file(folder / "leads_photos" / "1_a.jpg", "picture");
    EXPECT_THAT(export_to(file).at("message"),
                testing::EndsWith("\n\n• Photos Folder:\n  " + to_utf8(folder / "leads_photos")));
}

TEST_F(ExportCommand, ProposesANameForTheModeAndSaysNothingAfterACancel) {
    collect({Listing{.name = "a"}, FacebookPage{.name = "page"}});
    for (const auto& [mode, prefix] : std::vector<std::pair<std::string, std::string>>{
             {"Google Business", "google_business"}, {"Facebook Pages", "facebook_pages"}, {"Maps", "results"}}) {
        switch_mode(mode);
        click(root, "Export");
        const auto boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(Regex("quillbay_" + prefix + R"(_\d{8}_\d{6}\.xlsx)").full_match(boxes[0].at("initialfile")));
    }
    switch_mode("LinkedIn");
    click(root, "Export");
    EXPECT_EQ(take_boxes().at(0).at("title"), "No data");
}

TEST_F(ExportCommand, PhotosComeThroughTheBrowserOrElseFromTheWriterAndShowInTheTable) {
    collect({Listing{.name = "a"}, Listing{.name = "a"}});
    const auto file = folder / "leads.xlsx";
    EXPECT_THAT(export_to(file).at("message"), testing::EndsWith(" to:\n" + to_utf8(file)));
    EXPECT_THAT(column("Status"), ElementsAre("no_img", ""));

    browser.on_prefetch = [](const std::vector<Record*>& records, const std::filesystem::path& photos) {
        std::filesystem::create_directories(photos);
        platform::save_file(photos / "a.jpg", "picture");
        for (Record* record : records) std::get<Listing>(*record).sstatus = "ok";
    };
    EXPECT_EQ(export_to(file).at("message"), "Saved 1 record(s) (1 duplicate(s) removed):\n\n• Spreadsheet:\n  " +
                                                 to_utf8(file) + "\n\n• Photos Folder:\n  " +
                                                 to_utf8(folder / "leads_photos"));
    EXPECT_THAT(column("Status"), ElementsAre("ok", ""));
}

TEST_F(ExportCommand, AFailureIsShownAndKeepsTheRecords) {
    collect({Listing{.name = "a"}});
    platform::save_file(folder / "file", "");
    const auto box = export_to(folder / "file" / "leads.xlsx");
    EXPECT_EQ(box.at("title"), "Export failed");
    EXPECT_THAT(box.at("message"), StartsWith("Could not save the export.\n\nCheck that the folder is writable"));
    EXPECT_EQ(export_to(folder / "leads.xlsx").at("title"), "Export complete");
}

}  // namespace
}  // namespace quillbay::gui
