#include "playwright/driver.h"

#include "platform/paths.h"
#include "platform/system.h"
#include "playwright/connection.h"

namespace quillbay::playwright {
namespace {

using platform::to_utf8;

constexpr auto LAUNCH_TIMEOUT = 180s;

Channel start_driver() {
    const auto folder = platform::install_dir() / "driver";
    auto connection = std::make_shared<Connection>(folder / platform::executable_name("node"),
                                                   Texts{to_utf8(folder / "playwright-core" / "cli.js"), "run-driver"});
    const auto result = connection->call("", "initialize", {{"sdkLanguage", "python"}}, LAUNCH_TIMEOUT);
    auto root = connection->find(result.at("playwright").at("guid"));
    return {std::move(connection), std::move(root)};
}

}  // namespace

Driver::Driver() : playwright_(start_driver()) {}

Driver::~Driver() {
    playwright_.connection->shut_down();
}

BrowserContext Driver::launch_persistent_context(const LaunchOptions& options) const {
    Json params{{"userDataDir", to_utf8(std::filesystem::absolute(options.user_data_dir))},
                {"channel", options.channel},
                {"headless", false},
                {"chromiumSandbox", options.sandbox},
                {"viewport", {{"width", options.viewport_width}, {"height", options.viewport_height}}}};
    if (options.executable) params["executablePath"] = to_utf8(*options.executable);

    const auto chromium = playwright_.resolve(playwright_.object->initializer.at("chromium"));
    try {
        const auto result = chromium.call("launchPersistentContext", std::move(params), LAUNCH_TIMEOUT);
        return BrowserContext(chromium.resolve(result.at("context")));
    } catch (const Error& error) {
        if (contains_any(error.what(), {"' is not found", "executable doesn't exist"})) {
            throw BrowserNotFoundError(error.what());
        }
        throw;
    }
}

RequestContext Driver::new_request_context(const HttpHeaders& extra_headers) const {
    const auto result = playwright_.call("newRequest", {{"extraHTTPHeaders", header_list(extra_headers)}});
    return RequestContext(playwright_.resolve(result.at("request")));
}

int Driver::process_id() const {
    return playwright_.connection->process_id();
}

}  // namespace quillbay::playwright
