#include <cstdlib>
#include <iostream>

#include "base/guard.h"
#include "base/log.h"
#include "browser/browser_session.h"
#include "crash_guard.h"
#include "gui/chrome_link.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"
#include "gui/scraper_gui.h"
#include "model/config.h"
#include "model/version.h"
#include "platform/paths.h"
#include "tk/application.h"
#include "tk/dialogs.h"

namespace quillbay {
namespace {

/// Gives the root window, and every later one, the program's icon when it is there.
void set_icon(const tk::Window& root) {
    const auto assets = platform::install_dir() / "assets";
    const auto asset = [&](const char* name) { return platform::to_utf8(assets / name); };
    // Only Windows reads the .ico, which holds every size.
    if (succeeds([&] { root.wm("iconbitmap", {"-default", asset("app_icon.ico")}); })) return;
    guarded([&] {
        root.wm("iconphoto", {"-default", root.run({"image", "create", "photo"}, {{"file", asset("app_icon.png")}})});
    });
}

/// Chrome at the mode's start page; null, after an error box, when that fails.
std::unique_ptr<BrowserSession> open_browser(const tk::Window& root, AutomationLoop& automation, Mode mode) {
    std::cout << "Launching Google Chrome for " << label_for_mode(mode) << "..." << std::endl;
    auto launch = automation.submit([mode] {
        auto session = std::make_unique<BrowserSession>();
        navigate_mode(session->page(), mode);
        return session;
    });
    try {
        return launch.get();
    } catch (const ChromeLaunchError& error) {
        tk::show_error(root, "Google Chrome required", error.what());
    } catch (const std::exception& error) {
        tk::show_error(root, "Could not start browser", error.what());
    }
    return nullptr;
}

/// None when the user cancels.
std::optional<Mode> ask_first_mode(const tk::Window& root) {
    // A dialog shows only while its parent does.
    root.wm("deiconify");
    root.lift();
    const auto mode = gui::ask_bot_mode(root);
    root.wm("withdraw");
    root.update_idletasks();  // No events are handled while Chrome starts.
    return mode;
}

int run_windows(const tk::Application& application) {
    const auto& root = application.root();
    root.wm("title", {PRODUCT_NAME});
    root.wm("geometry", {"1x1+80+80"});
    root.wm("withdraw");
    set_icon(root);
    gui::choose_font_family(root);

    const auto mode = ask_first_mode(root);
    if (!mode) return EXIT_SUCCESS;

    // Declared first, so that it ends last: the loop's job must be cancelled before the browser closes under it.
    std::unique_ptr<BrowserSession> session;
    AutomationLoop automation;
    session = open_browser(root, automation, *mode);
    if (!session) return EXIT_FAILURE;
    std::cout << "Chrome is ready." << std::endl;

    gui::ChromeLink browser({session->page(), session->context(), automation});
    gui::ScraperGUI window(root, browser, *mode);
    root.wm("deiconify");
    window.begin_silent_update_check();
    application.run();
    return EXIT_SUCCESS;
}

int run_program() {
    configure_logging();
    std::filesystem::create_directories(platform::app_data_dir());
    SEL = ConfigDict::load(selectors_file());
    try {
        return run_windows(tk::Application());
    } catch (const tk::ApplicationClosed&) {  // The root window was closed under the mode picker.
        return EXIT_SUCCESS;
    }
}

}  // namespace
}  // namespace quillbay

int main() {
    return quillbay::run_with_crash_guard(quillbay::run_program);
}
