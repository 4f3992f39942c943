/*
 * Checks that photo_file_name turns an id and any name into one plain file name.
 */
#include "enrichment/photo_names.h"

#include <gtest/gtest.h>

namespace quillbay {
namespace {

TEST(PhotoNames, AreOnePlainFileNameWhateverTheRecordIsCalled) {
    // 39 letters of two bytes each. The expected name keeps these and one "_", so the limit is 40
    // characters, not bytes.
    const std::string long_word = replace_all(std::string(39, '.'), ".", "é");
    // A name with nothing usable left becomes "listing", but an empty or absent one "profile".
    const std::pair<OptionalText, std::string> cases[] = {
        {"Joe's Pizza & Grill", "7_Joe's_Pizza_&_Grill.jpg"},
        {" _Café \u00A0 Zoë\tby\nnight_ ", "7_Café_Zoë_by_night.jpg"},
        {"../..\\a:b", "7_....ab.jpg"},
        {std::string("a\0b\x01\x1B\x7F\u009F.", 9), "7_ab..jpg"},
        {R"(\/*?:"<>| )", "7_listing.jpg"},
        {"", "7_profile.jpg"},
        {long_word + " more", "7_" + long_word + "_.jpg"},
    };
    for (const auto& [name, file_name] : cases) EXPECT_EQ(photo_file_name(7, name), file_name);
    EXPECT_EQ(photo_file_name(std::nullopt, std::nullopt), "0_profile.jpg");
}

}  // namespace
}  // namespace quillbay
