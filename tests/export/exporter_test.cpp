/*
 * Exports records to a temporary folder and reads the files back, as workbooks through read_export
 * and as CSV also byte by byte. The tests go through write, which returns the file's path, or call
 * export_records themselves when they need the rest of its result. round_trip builds on write to
 * follow single texts through a format, and most expectations are pairs: what a workbook keeps,
 * and what CSV keeps.
 */
#include "export/exporter.h"

#include <gmock/gmock.h>

#include "fixtures/exported_files.h"
#include "model/field_selection.h"
#include "platform/files.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using platform::read_file;
using test::read_export;

class Export : public testing::Test {
protected:
    // The records are a copy that lives until the export is done, so the pointers stay valid. The
    // false turns photo downloads off.
    fs::path write(std::string_view name, std::vector<Record> records, const Columns& columns) {
        return export_records(pointers_to(records), folder / name, columns, false).file;
    }

    /// What a reader finds of each text, exported as a place's name.
    Texts round_trip(const std::string& format, const Texts& texts) {
        std::vector<Record> records;
        for (const auto& text : texts) {
            // Without an id of their own, places with equal names would be merged into one row.
            records.emplace_back(Listing{.name = text, .place_id = std::to_string(records.size())});
        }
        const auto rows = read_export(format, write("texts." + format, records, columns({})));
        Texts found;
        // Row 0 holds the headers and column 0 the row number, so the name is in column 1.
        for (std::size_t row = 1; row < rows.size(); ++row) found.push_back(rows[row][1]);
        return found;
    }

    // The chosen headers come on top of id, Name and Status, which appear without being asked for.
    static Columns columns(const HeaderSet& headers) { return column_order_for_mode(Mode::Maps, headers); }

    test::TempDir folder;
};

TEST_F(Export, EveryModeReadsBackWithItsHeadersTypesAndValues) {
    // The id 41 must not show up in the file, where id counts the rows from 1.
    const Listing place{
        .id = 41, .name = "Zoë", .zip = "01234", .latitude = -73.9857, .rating = 4.5, .review_count = 12};
    // Each case lists only the cells that have a value; the rest of the mode's columns must be
    // empty.
    const struct {
        Mode mode;
        Record record;
        std::size_t column_count;
        Json cells;
    } cases[] = {
        {Mode::Maps,
         place,
         55,
         {{"id", 1}, {"Name", "Zoë"}, {"Zip", "01234"}, {"Lat", -73.9857}, {"Rating", 4.5}, {"Reviews", 12}}},
        {Mode::Local, place, 35, {{"id", 1}, {"Name", "Zoë"}, {"Zip", "01234"}, {"Rating", 4.5}, {"Reviews", 12}}},
        {Mode::LinkedIn,
         LinkedInProfile{.name = "Ann", .title = "Chef", .connections = "500"},
         23,
         {{"id", 1}, {"Name", "Ann"}, {"Title", "Chef"}, {"Connections", "500"}, {"Status", "True"}}},
        {Mode::Facebook,
         FacebookPage{.name = "Bakery", .category = "Shop", .rating = "4.5"},
         19,
         {{"id", 1}, {"Title", "Bakery"}, {"Categories", "Shop"}, {"Rating", "4.5"}, {"Status", "True"}}},
    };
    for (const auto& [mode, record, column_count, cells] : cases) {
        const auto order = column_order_for_mode(mode);
        ASSERT_EQ(order.size(), column_count);
        Json headers, values, texts;
        // A workbook keeps types, so values holds numbers, texts and nulls. CSV has only text: 4.5
        // becomes "4.5" and null becomes "".
        for (const auto& column : order) {
            const auto value = cells.value(std::string(column.header), Json());
            headers.push_back(column.header);
            values.push_back(value);
            texts.push_back(value.is_null() ? Json("") : value.is_string() ? value : Json(value.dump()));
        }
        EXPECT_EQ(read_export("xlsx", write("leads.xlsx", {record}, order)), Json::array({headers, values}));
        EXPECT_EQ(read_export("csv", write("leads.csv", {record}, order)), Json::array({headers, texts}));
    }
}

TEST_F(Export, AwkwardTextsSurviveBothFormats) {
    // Digits such as 007 must stay text, and _x0041_ must not be read as Excel's escape for "A".
    // Phone numbers and a lone "-" begin like formulas but must not get a quote in CSV. The last
    // text just fills an Excel cell, which holds 32,767 characters.
    const Texts texts{"a, \"b\"",
                      "one\r\ntwo\nthree\rfour\t",
                      " 🙂 Zoë ﷼ ",
                      "007",
                      "1e5",
                      "https://a.test/?b=1&c=<2>",
                      "<r>rich</r>",
                      "</c>",
                      "a_x0041_x0042\rb",
                      "+1 (217) 555-0100",
                      "+33\u00A01\u202F23 45",
                      "-",
                      std::string(32767, 'a')};
    EXPECT_EQ(round_trip("xlsx", texts), texts);
    EXPECT_EQ(round_trip("csv", texts), texts);
}

TEST_F(Export, OnlyExcelDropsAndCutsWhatACellCannotHold) {
    // One character short of a full cell. Excel counts UTF-16 units, so one "é" still fits, but
    // the emoji needs two and is dropped whole.
    const std::string letters(32766, 'a');
    // 32,762 letters and the seven characters of an escaped "_" make 32,769, two too many.
    const auto escape_at_the_end = letters.substr(4) + "_x0041_";  // Its escaped "_" would not fit whole.
    // The explicit length keeps the text from ending at its NUL.
    const Texts texts{std::string("a\0b\x01\x0B\x1F.", 7),
                      "a\uFFFE\uFFFFb",
                      std::string(40000, 'a'),
                      letters + "éé",
                      letters + "🙂",
                      escape_at_the_end};
    EXPECT_EQ(round_trip("xlsx", texts),
              (Texts{"ab.", "ab", letters + "a", letters + "é", letters, letters.substr(4)}));
    EXPECT_EQ(round_trip("csv", texts), texts);
    // A byte that is not valid UTF-8 is replaced in both formats.
    for (const auto* format : {"xlsx", "csv"}) EXPECT_EQ(round_trip(format, {"caf\xE9"}), Texts{"caf\uFFFD"});
}

TEST_F(Export, NoTextRunsAsAFormula) {
    // A tab or a carriage return in front does not make a formula harmless, so these get a quote
    // too.
    const Texts texts{"=HYPERLINK(\"https://a.test\",\"b\")", "@SUM(1)", "\t=1", "\r=1", "+cmd|'/c calc'!A1", "-1+A1"};
    Texts defused;
    for (const auto& text : texts) defused.push_back("'" + text);
    EXPECT_EQ(round_trip("csv", texts), defused);
    // Workbook cells hold these as text, so they need no quote.
    EXPECT_EQ(round_trip("xlsx", texts), texts);
}

TEST_F(Export, CsvKeepsItsExactLayout) {
    // The second listing has the name of the first and no place id, so it is dropped as a
    // duplicate although its id differs.
    std::vector<Record> records{
        Listing{.id = 7, .name = "A, \"B\"", .latitude = -0.00001, .rating = 4, .review_count = 12, .stars_5 = 3},
        Listing{.id = 8, .name = "A, \"B\""},
        Listing{.id = 9, .name = "C D", .stars_5 = 0},
    };
    const auto before = records;
    // Neither folder exists yet, so the export has to create them. The suffix counts as CSV in
    // capitals too.
    const auto result = export_records(pointers_to(records), folder / "new/deeper/Leads.CSV",
                                       columns({"Lat", "Rating", "Reviews", "5_Stars"}));
    // Reviews is empty in one row, which turns the count 12 into 12.0. 5_Stars has no gap, so 3
    // and 0 stay whole, and 0 is not taken for empty.
    EXPECT_EQ(read_file(result.file),
              "id,Name,Lat,Rating,Reviews,5_Stars,Status\r\n"
              "1,\"A, \"\"B\"\"\",-1e-05,4.0,12.0,3,\r\n"
              "2,C D,,,,0,\r\n");
    EXPECT_EQ(result.rows_written, 2);
    EXPECT_EQ(result.photos_dir, folder / "new/deeper/Leads_photos");
    // Row numbers must not be written back into the records.
    EXPECT_EQ(records, before);
}

TEST_F(Export, WritesOnlyTheRecordKindsColumnsAndAWorkbookUnderAnyOtherSuffix) {
    // The columns are those of LinkedIn's order that a listing has too. Without any records, only
    // id remains.
    EXPECT_EQ(read_export("xlsx", write("leads.txt", {Listing{.name = "Zoë"}}, column_order_for_mode(Mode::LinkedIn))),
              Json::parse(R"([["id", "Name", "Saved_Image_Name", "Email", "Phone", "Status"],
                              [1, "Zoë", null, null, null, null]])"));
    EXPECT_EQ(read_export("xlsx", write("leads", {}, columns({}))), Json::parse(R"([["id"]])"));
}

TEST_F(Export, AFileThatCannotBeReplacedFailsAndLeavesNothingBehind) {
    for (const std::string name : {"leads.xlsx", "leads.csv"}) {
        // A folder that is not empty cannot be replaced by a file.
        fs::create_directories(folder / name / "in the way");
        EXPECT_THROW(write(name, {Listing()}, columns({})), std::system_error);
    }
    // The two folders are all that is left: no temporary file stays beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
}  // namespace quillbay
