// On Windows the boxes are the system's own.
#include <gtest/gtest.h>

#include <thread>

#include "fixtures/environment.h"
#include "platform/win32.h"
#include "tk/application.h"
#include "tk/dialogs.h"

namespace quillbay::tk {
namespace {

/// Presses the button in the box of this title, until the result is destroyed.
std::jthread press_when_shown(const wchar_t* title, int button) {
    return std::jthread([=](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const HWND box = FindWindowW(nullptr, title);
            if (IsWindowVisible(box)) PostMessageW(box, WM_COMMAND, button, 0);
            std::this_thread::sleep_for(100ms);
        }
    });
}

TEST(RealBoxes, AcceptOurOptionsAndGiveTheirAnswers) {
    const Application real;
    const auto& parent = real.root();
    auto pressing = press_when_shown(L"Sûr", IDYES);
    EXPECT_TRUE(ask_yes_no(parent, "Sûr", "Sure?"));
    pressing = press_when_shown(L"Quit", IDCANCEL);
    EXPECT_FALSE(ask_ok_cancel(parent, "Quit", "Sure?"));

    const test::TempDir folder;
    pressing = press_when_shown(L"Save", IDOK);
    const auto chosen = ask_save_file(parent, {{"title", "Save"},
                                               {"initialdir", platform::to_utf8(folder.path())},
                                               {"initialfile", "é下 [x]"},
                                               {"defaultextension", ".csv"}});
    EXPECT_EQ(platform::to_path(chosen.value_or("")), folder / "é下 [x].csv");
}

}  // namespace
}  // namespace quillbay::tk
