/*
 * Checks that files are replaced whole or not at all, that failures throw, and where the per-user
 * folder lies.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "fixtures/environment.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace quillbay::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, AnOlderFileStaysWholeUntilTheNewOneIsCommitted) {
    const test::TempDir folder;
    const auto file = folder / "résumé 😀.txt";
    // The length is given because the text holds a zero byte. The line ending and \x1A would show
    // up any translation as text.
    const std::string bytes("old\r\n\0\x1A", 7);
    save_file(file, bytes);
    {
        // Going out of scope without a commit must drop the half-written file and leave the old
        // one.
        const PendingFile abandoned(file);
        OutputFile(abandoned.path()).write("half");
    }
    EXPECT_EQ(read_file(file), bytes);

    save_file(file, "new");
    EXPECT_EQ(read_file(file), "new");
    // A single entry proves that no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, FailuresAreReported) {
    const test::TempDir folder;
    // A folder that is not empty stands at the target path, so the final replacement cannot
    // succeed.
    fs::create_directories(folder / "taken/inner");
    EXPECT_THROW(read_file(folder / "missing"), std::system_error);
    EXPECT_THROW(save_file(folder / "missing/file", "x"), std::system_error);
    EXPECT_THROW(save_file(folder / "taken", "x"), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Paths, ThePerUserFolderIsUnderLocalAppDataOrElseAtHome) {
    const test::TempDir parent;
    const test::ScopedVariable set("LOCALAPPDATA", to_utf8(parent.path()));
    EXPECT_EQ(app_data_dir(), parent / "QuillbayLite");
    const test::ScopedVariable empty("LOCALAPPDATA", "");  // Set, so it is not replaced by the home folder.
    EXPECT_EQ(app_data_dir(), fs::current_path() / "QuillbayLite");
    // Unset and empty differ: only an unset variable leads to the home folder.
    const test::ScopedVariable unset("LOCALAPPDATA", std::nullopt);
    EXPECT_EQ(app_data_dir(), home_dir() / "QuillbayLite");
}

}  // namespace
}  // namespace quillbay::platform
