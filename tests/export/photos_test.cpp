/*
 * Exports one place with and without photos and checks the last CSV line, the photo folder and the
 * requests. The exports share one set of records and one server, so the request count covers those
 * before it.
 */
#include <gmock/gmock.h>

#include "export/exporter.h"
#include "fixtures/environment.h"
#include "model/field_selection.h"
#include "platform/files.h"
#include "sites/websites/websites.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;

TEST(ExportWithPhotos, DownloadsPhotosOnlyWhenAskedToAndAPhotoColumnIsChosen) {
    const test::TempDir folder;
    test::StandInServer server;
    test::install_websites(server);
    const Listing place{.id = 7, .name = "Zoë", .top_image_url = "https://lh3.googleusercontent.com/p"};
    // The duplicate gives no second row and no second download.
    std::vector<Record> records{place, place};
    const auto write_to = [&](std::string_view name, const HeaderSet& headers, bool download_images) {
        const auto columns = column_order_for_mode(Mode::Maps, headers);
        const auto result = export_records(pointers_to(records), folder / name, columns, download_images);
        return split_lines(platform::read_file(result.file)).back();
    };

    EXPECT_EQ(write_to("a.csv", {"Top_Image_URL"}, false), "1,Zoë,https://lh3.googleusercontent.com/p,,");
    // Asking for photos is not enough when no photo column is chosen.
    EXPECT_EQ(write_to("a.csv", {"Phone"}, true), "1,Zoë,,");
    EXPECT_FALSE(fs::exists(folder / "a_photos"));

    // Only the last suffix is removed, so "é.b.csv" gets the folder "é.b_photos".
    EXPECT_THAT(write_to("é.b.csv", {"Top_Image_URL"}, true), testing::EndsWith(",7_Zoë.jpg,ok"));
    EXPECT_TRUE(fs::exists(folder / "é.b_photos/7_Zoë.jpg"));
    EXPECT_EQ(server.requests().size(), 1);

    // The photos fail as a batch, but the export still writes its row.
    platform::save_file(folder / "c_photos", "a file in the folder's way");
    EXPECT_THAT(write_to("c.csv", {"Top_Image_URL"}, true), testing::EndsWith(",,batch_error"));
}

}  // namespace
}  // namespace quillbay
