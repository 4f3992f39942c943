// What only the Windows half of the platform layer promises.
#include <gmock/gmock.h>

#include <iostream>

#include "fixtures/environment.h"
#include "fixtures/processes.h"
#include "platform/files.h"
#include "platform/system.h"

namespace quillbay::platform {
namespace {

TEST(Windows, AChildThatIgnoresItsInputStillEndsWithTheProgram) {
    // Runs in the separate process of the death test. The child's id goes to stderr, since that is
    // the text which EXPECT_EXIT hands to its matcher.
    const auto crash = [] {
        ChildProcess child(test::node(), {"-e", "setInterval(() => {}, 1000); console.log(process.pid)"});
        std::cerr << test::read_line(child);
        // Leaves without running destructors, so the ChildProcess object gets no chance to end its
        // child.
        std::_Exit(3);
    };
    const auto has_ended = [](const std::string& id) { return test::all_end({std::stoi(id)}); };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(3), testing::Truly(has_ended));
}

TEST(Windows, AnOpenFileIsReplacedOnlyIfItIsSoonClosed) {
    const test::TempDir folder;
    const auto file = folder / "résumé.txt";
    save_file(file, "old");
    // Keeps a handle open on the target, which blocks its replacement.
    OutputFile held(file, OutputFile::Mode::Append);
    EXPECT_THROW(save_file(file, "new"), std::system_error);
    EXPECT_EQ(read_file(file), "old");

    struct ClosesAtAPause : Clock {
        OutputFile* file = nullptr;
        // Closes the file in place of waiting, so an attempt after the first pause can succeed.
        // The long deadline below keeps the attempts from running out first.
        Seconds pause_length(Seconds) override { return file->close(), 0s; }
        Seconds deadline_length(Seconds) override { return 1min; }
    } clock;
    clock.file = &held;
    Clock::install(&clock);
    EXPECT_NO_THROW(save_file(file, "new"));
    // The clock is a local object and must be uninstalled before it goes out of scope.
    Clock::install(nullptr);
    EXPECT_EQ(read_file(file), "new");
}

TEST(Windows, AChildDoesNotKeepOurFilesOpen) {
    const test::TempDir folder;
    OutputFile file(folder / "file");
    // Started while the file is open; an inherited handle would outlive our close and block the
    // removal.
    const ChildProcess child(test::node(), {"-e", "setInterval(() => {}, 1000)"});
    file.close();
    EXPECT_TRUE(std::filesystem::remove(folder / "file"));
}

TEST(Windows, TheSystemIsDescribedByItsRelease) {
    EXPECT_THAT(os_description(), testing::AnyOf("Windows-10", "Windows-11"));
}

TEST(Windows, OnlyAFolderIsOpened) {
    const test::TempDir folder;
    save_file(folder / "updates.bat", "exit");
    // No folder has this name, but Windows could complete it to the batch file beside it and run
    // that.
    EXPECT_THROW(open_folder(folder / "updates"), std::system_error);
    EXPECT_THROW(open_folder(folder / "updates.bat"), std::system_error);
}

}  // namespace
}  // namespace quillbay::platform
