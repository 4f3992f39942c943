/*
 * Fixes the export columns of each mode and the way a user's choice of fields narrows them. Item
 * ids chosen in ExtractFieldSettings become a set of headers, and column_order_for_mode turns that
 * set into columns in file order. The settings tests work in a temporary user folder, because
 * choices are read from and written to a file there.
 */
#include <gmock/gmock.h>

#include "fixtures/environment.h"
#include "model/field_settings.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

using testing::ElementsAre;

// Passing nullopt for the selection asks for every column, which is not the same as passing an
// empty set.
Texts headers(Mode mode, const WantedHeaders& selected) {
    Texts names;
    for (const auto& column : column_order_for_mode(mode, selected)) names.emplace_back(column.header);
    return names;
}

/// The files' layout, which users' spreadsheets and imports rely on: every column, in the order of the file.
TEST(FieldSelection, EachModeHasTheColumnsOfItsFiles) {
    const std::pair<Mode, const char*> cases[] = {
        {Mode::Maps,
         "id Keyword Name Full_Address Street_Address City State Zip Plus_Code Website Phone Email Facebook Twitter "
         "Instagram Youtube LinkedIn Tiktok Pinterest GooglePlus Lat Lng Verification_Text Category Rating Reviews "
         "5_Stars 4_Stars 3_Stars 2_Stars 1_Stars Top_Image_URL Sub_Title Pricing Description Amenities Summary Hours "
         "Hours_Info Monday Tuesday Wednesday Thursday Friday Saturday Sunday External_Urls Photo_Tags Menu_Url "
         "Services Located_in Attributes URL Saved_Image_Name Status"},
        {Mode::Local,
         "id Keyword Name Full_Address Street_Address City State Zip Phone Website Email Facebook Twitter Instagram "
         "Youtube LinkedIn Tiktok Pinterest Category Rating Reviews Pricing Hours Monday Tuesday Wednesday Thursday "
         "Friday Saturday Sunday Services Top_Image_URL URL Saved_Image_Name Status"},
        {Mode::LinkedIn,
         "id Name Title Location Company Experience Education Licenses_Certifications Skills Languages About "
         "Connections Followers Picture Saved_Image_Name Email IM Phone Profile_URL Websites Address Connected_since "
         "Status"},
        {Mode::Facebook,
         "id URL Title Website Phone Email Location Categories Hours Likes Followers Checked_ins About "
         "Additional_information Instagram Reviews Rating Page_created Status"},
    };
    // Joining the names into one text makes a change of order fail as surely as a missing column.
    for (const auto& [mode, expected] : cases) EXPECT_EQ(join(headers(mode, std::nullopt), " "), expected);

    // Each column reads its own field.
    const Listing place{.latitude = 1.5, .longitude = -2.5, .review_count = 7, .stars_2 = 3, .maps_url = "u"};
    const FacebookPage page{.page_url = "p", .name = "n", .category = "c"};
    // The found column is dereferenced without a check, so the header must be one that the mode
    // has.
    const auto cell = [](Mode mode, const Record& record, std::string_view header) {
        const auto columns = all_columns(mode);
        return cell_text(std::ranges::find(columns, header, &Column::header)->read(record));
    };
    EXPECT_EQ(cell(Mode::Maps, place, "Lat"), "1.5");
    EXPECT_EQ(cell(Mode::Maps, place, "Lng"), "-2.5");
    EXPECT_EQ(cell(Mode::Maps, place, "Reviews"), "7");
    EXPECT_EQ(cell(Mode::Maps, place, "2_Stars"), "3");
    EXPECT_EQ(cell(Mode::Local, place, "URL"), "u");
    EXPECT_EQ(cell(Mode::Facebook, page, "URL"), "p");
    EXPECT_EQ(cell(Mode::Facebook, page, "Title"), "n");
    EXPECT_EQ(cell(Mode::Facebook, page, "Categories"), "c");
    // A column given a record of another kind yields empty text instead of failing, even though
    // this page has a name.
    EXPECT_EQ(cell(Mode::LinkedIn, page, "Name"), "");
}

TEST(FieldSelection, NarrowsTheColumnsInExportOrder) {
    // The order comes from the file, so Phone precedes Website. Lat is no Local column and is
    // ignored, while id, Name and Status are added unasked.
    EXPECT_THAT(headers(Mode::Local, HeaderSet{"Website", "Phone", "Lat"}),
                ElementsAre("id", "Name", "Phone", "Website", "Status"));
    // Choosing the image URL also brings in the column for the saved image's file name.
    EXPECT_THAT(headers(Mode::Maps, HeaderSet{"Top_Image_URL"}),
                ElementsAre("id", "Name", "Top_Image_URL", "Saved_Image_Name", "Status"));
    EXPECT_THAT(headers(Mode::LinkedIn, HeaderSet{"Picture"}),
                ElementsAre("id", "Name", "Picture", "Saved_Image_Name", "Status"));
    // Facebook gets no name column of its own accord, so an empty choice leaves only id and
    // Status.
    EXPECT_THAT(headers(Mode::Facebook, HeaderSet{}), ElementsAre("id", "Status"));
}

TEST(FieldSelection, TheWholeCatalogueSelectsEveryColumn) {
    // The empty folder holds no earlier choice, so the settings start with everything selected.
    const test::TempUserFolder user_folder;
    // Items are fewer than columns because id, Status and Saved_Image_Name are not offered, and
    // the seven weekdays form one item. For Maps that is 55 - 3 - 6 = 46; Facebook has neither
    // images nor weekdays, so 19 - 2 = 17.
    const std::tuple<Mode, std::size_t, std::size_t, const char*> cases[] = {{Mode::Maps, 55, 46, "Keyword"},
                                                                             {Mode::Local, 35, 26, "Keyword"},
                                                                             {Mode::LinkedIn, 23, 20, "Name"},
                                                                             {Mode::Facebook, 19, 17, "Title"}};
    for (const auto& [mode, columns, items, first_item] : cases) {
        EXPECT_EQ(headers(mode, ExtractFieldSettings().selected_headers(mode)).size(), columns);
        EXPECT_EQ(items_for_mode(mode).size(), items);
        EXPECT_EQ(items_for_mode(mode).front().id, first_item);
    }
}

TEST(FieldSettings, OnlyARememberedChoiceSurvivesARestart) {
    const test::TempUserFolder user_folder;
    ExtractFieldSettings settings;
    settings.apply(Mode::Maps, {"Phone", "Hours_By_Day"}, true);
    // Applied without remembering, this changes the running settings but must leave the saved Maps
    // choice alone.
    settings.apply(Mode::Maps, {"City"}, false);
    EXPECT_FALSE(settings.remember());
    // Saving the Facebook choice must not carry the unremembered City into the file along with it.
    settings.apply(Mode::Facebook, {"Likes"}, true);
    EXPECT_THAT(settings.selected_ids(Mode::Maps), ElementsAre("Name", "City"));

    const ExtractFieldSettings restarted;
    EXPECT_THAT(restarted.selected_ids(Mode::Maps), ElementsAre("Name", "Phone", "Hours_By_Day"));
    // Name, Phone and the seven days make 9; id and Status are added later, when the columns are
    // ordered.
    EXPECT_EQ(restarted.selected_headers(Mode::Maps).size(), 9);
    EXPECT_THAT(restarted.selected_ids(Mode::Facebook), ElementsAre("Likes"));
}

TEST(FieldSettings, ABadFileCountsAsNoChoice) {
    const test::TempUserFolder user_folder;
    const auto file = platform::app_data_dir() / "extract_fields.json";
    // Saving does not create missing folders, so the test has to make this one first.
    std::filesystem::create_directories(file.parent_path());
    // One wrong element discards the whole list, and a list of nothing but unknown ids also counts
    // as no choice, so all 46 items come back.
    for (const char* text :
         {"", "{", "[]", R"({"maps": "Phone"})", R"({"maps": ["Phone", 1]})", R"({"maps": ["Gone"]})"}) {
        platform::save_file(file, text);
        EXPECT_EQ(ExtractFieldSettings().selected_ids(Mode::Maps).size(), 46) << text;
    }
    // Each mode is judged by itself: the bad maps value does not spoil local, where the unknown id
    // is dropped and Zip stays.
    platform::save_file(file, R"({"maps": 1, "local": ["Gone", "Zip"]})");
    EXPECT_THAT(ExtractFieldSettings().selected_ids(Mode::Local), ElementsAre("Name", "Zip"));
}

TEST(FieldSettings, AChoiceHoldsWhenItCannotBeSaved) {
    const test::TempUserFolder user_folder;
    // A plain file now stands where the folder should be, so the save must fail. The choice still
    // has to hold in memory, without an exception.
    platform::save_file(platform::app_data_dir(), "a file in the folder's way");
    ExtractFieldSettings settings;
    settings.apply(Mode::Local, {"Zip"}, true);
    EXPECT_THAT(settings.selected_ids(Mode::Local), ElementsAre("Name", "Zip"));
}

}  // namespace
}  // namespace quillbay
