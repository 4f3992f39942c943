#include <cstdlib>
#include <iostream>

#include "base/guard.h"
#include "base/log.h"
#include "browser/browser_session.h"
#include "crash_guard.h"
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

int run_program() {
    configure_logging();
    std::filesystem::create_directories(platform::app_data_dir());
    SEL = ConfigDict::load(selectors_file());

    const tk::Application application;
    const auto& root = application.root();
    root.wm("title", {PRODUCT_NAME});
    root.wm("geometry", {"1x1+80+80"});
    root.wm("withdraw");
    set_icon(root);

    // Declared first, so that it ends last: the loop's job must be cancelled before the browser closes under it.
    std::unique_ptr<BrowserSession> session;
    AutomationLoop automation;
    session = open_browser(root, automation, Mode::Maps);
    if (!session) return EXIT_FAILURE;
    std::cout << "Chrome is ready." << std::endl;

    while (session->page().is_alive()) pause_for(250ms);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quillbay

int main() {
    return quillbay::run_with_crash_guard(quillbay::run_program);
}
