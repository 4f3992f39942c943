#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>
#include <thread>

#include "base/cancellation.h"
#include "fixtures/environment.h"
#include "fixtures/fast_clock.h"
#include "support/http.h"

namespace {
std::atomic<bool> look_up_began = false;
}

/// Takes the place of the system's resolver in this program, so that one name is as slow as with a dead name server.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** result) {
    if (!name || std::string_view(name) != "stalled.test") {
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, result);
    }
    look_up_began = true;
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return EAI_AGAIN;
}

namespace quillbay {
namespace {

TEST(NameLookUp, DoesNotHoldUpACancelledRequest) {
    const test::ScopedVariable no_proxy("no_proxy", "*");
    std::jthread request([](const std::stop_token& token) {
        const CancellationScope scope(token);
        EXPECT_THROW(http::fetch({.url = "https://stalled.test/", .timeout = 10min}), Cancelled);
    });
    ASSERT_TRUE(test::eventually([] { return look_up_began.load(); }));
    request.request_stop();
    EXPECT_LT(test::time_of([&] { request.join(); }), 20s);
}

}  // namespace
}  // namespace quillbay
