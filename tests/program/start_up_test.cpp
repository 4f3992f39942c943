// How the built program begins and ends, seen from outside.
#include "fixtures/fast_clock.h"
#include "fixtures/processes.h"
#include "fixtures/program_test.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sites/all_sites.h"
#include "sites/service/web_service.h"

namespace quillbay {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class StartUp : public test::ProgramTest {
protected:
    // The sites are installed before a test launches the program, so a test body can still put its
    // own answer over a single address.
    StartUp() { test::install_all_sites(server, "cafes"); }

    /// Presses keys in the main window until they have led to a request, which is never answered.
    void get_stuck_on(const std::string& address, const Texts& keys) {
        // The pattern takes in whatever follows the address, and the request is held open, so the
        // program is left waiting for the browser.
        server.on(address + "*", [this](const auto&, auto&) { server.stall(); });
        // The keys are sent again on each try, since Start does nothing until the start page is
        // reached. A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(test::eventually([&] {
            press(MAIN_WINDOW, keys);
            return !server.requests(address).empty();
        }));
    }

    static std::string crash_log() { return platform::read_file(platform::app_data_dir() / "crash.log"); }
};

TEST_F(StartUp, LeavingTheModePickerEndsTheProgramWithoutChrome) {
    launch();
    press("Choose a bot", {"Escape"});
    EXPECT_EQ(program->wait_for_exit(30s), 0);

    // The second launch ends by closing the window instead of by Escape. Tab only shows that the
    // picker is up and leaves it open.
    launch();
    press("Choose a bot", {"Tab"});
    close_and_expect_clean_exit();
    // A browser profile on disk would mean that Chrome had been started before a mode was chosen.
    EXPECT_FALSE(std::filesystem::exists(platform::app_data_dir() / "browser_profile"));
}

TEST_F(StartUp, ADialogOpensAlsoWhileAMouseButtonIsDown) {
    test::output_of("xdotool", {"mousemove", "1500", "900", "mousedown", "1"});
    launch();
    // Either window ends the wait, so a failed start is told by the check below and not by a
    // timeout. The button is released before that check, which may leave the test.
    ASSERT_TRUE(test::eventually([] { return is_shown("Choose a bot") || is_shown("Quillbay Lite error"); }));
    test::output_of("xdotool", {"mouseup", "1"});
    ASSERT_FALSE(is_shown("Quillbay Lite error"));
    press("Choose a bot", {"Escape"});
    EXPECT_EQ(program->wait_for_exit(30s), 0);
}

TEST_F(StartUp, ExitFromTheMenuLeavesNoChromeAndNoNode) {
    open_main_window(Mode::Maps);
    // The list is taken while the program runs, because its children can no longer be found
    // through it once it has ended.
    const auto processes = test::descendants_of(program->id());
    // With an empty list the last check would prove nothing.
    EXPECT_GE(processes.size(), 2);
    // Up wraps from the top of the first menu to its last entry.
    press(MAIN_WINDOW, {"F10", "Up", "Return"});
    EXPECT_EQ(program->wait_for_exit(30s), 0);
    EXPECT_TRUE(test::all_end(processes));
}

TEST_F(StartUp, ClosingDuringARunIsACleanExit) {
    open_main_window(Mode::Maps);
    // A request for a place page shows that the run is past its start and in the middle of a
    // listing.
    get_stuck_on("www.google.com/maps/place/", {"F5"});
    close_and_expect_clean_exit();
}

TEST_F(StartUp, ClosingDuringAModeSwitchIsACleanExit) {
    open_main_window(Mode::Maps);
    press(MAIN_WINDOW, {"Tab"});
    get_stuck_on("www.google.com/webhp", {"Escape", "Down", "Down", "Return"});  // The mode list's next entry.
    close_and_expect_clean_exit();
}

TEST_F(StartUp, ClosingUnderADialogIsACleanExit) {
    open_main_window(Mode::Facebook);
    press(MAIN_WINDOW, {"F5"});
    // BackSpace spoils the proposed delay, so Return brings up a second dialog instead of starting
    // the run. That one is still open at the close.
    press("Delay between pages", {"BackSpace", "Return"});
    press("Invalid delay", {"Tab"});
    close_and_expect_clean_exit();
}

TEST_F(StartUp, AnUpdateIsOfferedUnaskedAndAnUntrustedInstallerIsRefused) {
    test::offer_update(server, "99.0");
    open_main_window(Mode::Maps);
    press("Update available", {"Tab", "space"});
    press("Download failed", {"Return"});
    // The refusal has to come before the download, so the server must not have seen a request for
    // the installer.
    EXPECT_THAT(server.requests(test::INSTALLER_ROUTE), testing::IsEmpty());

    press(MAIN_WINDOW, {"F10", "Right", "Right", "Right", "Return"});  // The Help menu's new first entry.
    press("Update available", {"Tab"});
    close_and_expect_clean_exit();
}

TEST_F(StartUp, KillingTheProgramLeavesNoChromeAndNoNode) {
    open_main_window(Mode::Maps);
    const auto processes = test::descendants_of(program->id());
    EXPECT_GE(processes.size(), 2);
    // The menu's way out is not taken here, so the children have to end without the program's
    // help.
    program->kill();
    EXPECT_TRUE(test::all_end(processes));
}

TEST_F(StartUp, AnUnreachableStartPageEndsTheProgram) {
    server.fail("www.google.com/maps");
    launch();
    choose_mode(Mode::Maps);
    press("Could not start browser", {"Return"});
    // The exit code is 1, unlike the 0 of a user who leaves the mode picker.
    EXPECT_EQ(program->wait_for_exit(30s), 1);
}

TEST_F(StartUp, AnUnhandledErrorIsLoggedAndShown) {
    std::filesystem::copy(executable(), folder.path());  // Without the selectors file.
    // Fixes the time that the heading in the crash log shows, so it can be compared as text.
    const test::ScopedVariable time("TIME", "12:34");
    launch(folder / "quillbay_lite");
    press("Quillbay Lite error", {"Return"});
    EXPECT_EQ(program->wait_for_exit(30s), 1);
    EXPECT_THAT(crash_log(), AllOf(HasSubstr("--- Crash 12:34 ---"), HasSubstr("app/selectors.yaml")));

    const test::ScopedVariable display("DISPLAY", std::nullopt);
    // The capture redirects the file descriptor that the launched program inherits, so it must
    // begin before the launch.
    testing::internal::CaptureStderr();
    launch();
    EXPECT_EQ(program->wait_for_exit(30s), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("display"));
    // The first crash is still in the log, so the second one was added and did not replace it.
    EXPECT_THAT(crash_log(), AllOf(HasSubstr("app/selectors.yaml"), HasSubstr("display")));
}

}  // namespace
}  // namespace quillbay
