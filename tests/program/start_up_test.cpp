// The built program, seen from outside.
#include <gmock/gmock.h>

#include "fixtures/environment.h"
#include "fixtures/fast_clock.h"
#include "fixtures/processes.h"
#include "fixtures/virtual_display.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sites/maps/maps_site.h"

namespace quillbay {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class StartUp : public testing::Test {
protected:
    StartUp() { test::use_virtual_display(); }

    /// Waits for the box of this title, and presses its OK.
    static void dismiss_box(const std::string& title) {
        const auto window = trim(test::output_of("xdotool", {"search", "--sync", "--onlyvisible", "--name", title}));
        test::output_of("xdotool", {"windowfocus", "--sync", window, "key", "Return"});
    }

    static std::string crash_log() { return platform::read_file(platform::app_data_dir() / "crash.log"); }

    test::TempUserFolder user_folder;
    test::StandInServer server;
    const std::filesystem::path executable = platform::install_dir() / "quillbay_lite";
};

TEST_F(StartUp, KillingTheProgramLeavesNoChromeAndNoNode) {
    test::install_maps(server);
    platform::ChildProcess program(executable, {});
    ASSERT_TRUE(test::eventually([&] { return !server.requests("www.google.com/maps").empty(); }));
    const auto processes = test::descendants_of(program.id());
    EXPECT_GE(processes.size(), 2);
    program.kill();
    EXPECT_TRUE(test::all_end(processes));
}

TEST_F(StartUp, AnUnreachableStartPageEndsTheProgram) {
    server.fail("www.google.com/maps");
    platform::ChildProcess program(executable, {});
    dismiss_box("Could not start browser");
    EXPECT_EQ(program.wait_for_exit(30s), 1);
}

TEST_F(StartUp, AnUnhandledErrorIsLoggedAndShown) {
    const test::TempDir without_selectors;
    std::filesystem::copy(executable, without_selectors.path());
    const test::ScopedVariable time("TIME", "12:34");
    platform::ChildProcess program(without_selectors / "quillbay_lite", {});
    dismiss_box("Quillbay Lite error");
    EXPECT_EQ(program.wait_for_exit(30s), 1);
    EXPECT_THAT(crash_log(), AllOf(HasSubstr("--- Crash 12:34 ---"), HasSubstr("app/selectors.yaml")));

    const test::ScopedVariable display("DISPLAY", std::nullopt);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ChildProcess(executable, {}).wait_for_exit(30s), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("display"));
    EXPECT_THAT(crash_log(), AllOf(HasSubstr("app/selectors.yaml"), HasSubstr("display")));
}

}  // namespace
}  // namespace quillbay
