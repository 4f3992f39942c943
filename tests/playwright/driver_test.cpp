/*
 * Checks the driver process behind a browser session: which requests carry cookies, what error
 * texts reveal, and what happens when the process dies or freezes. The fixture supplies the
 * server, the session and an open page.
 */
#include <httplib.h>

#include <csignal>

#include "fixtures/browser_test.h"
#include "fixtures/processes.h"

namespace quillbay::playwright {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class PlaywrightDriver : public test::BrowserTest {};

TEST_F(PlaywrightDriver, OnlyTheBrowsersRequestsCarryItsCookies) {
    // Echoes three request headers. The \xFF is not valid UTF-8, so it arrives intact only if
    // bodies are handled as bytes.
    server.on("page.sites.test/echo", [](const auto& request, auto& response) {
        response.set_content(request.get_header_value("Cookie") + "|" + request.get_header_value("Referer") + "|" +
                                 request.get_header_value("Extra") + "\xFF",
                             "application/octet-stream");
    });
    show("<script>document.cookie = 'token=secret'</script>");
    // This context shares the browser's cookies; the one made from the driver has only the headers
    // given to it.
    const auto browsers = session.context().request();
    const auto own = session.driver().new_request_context({{"Extra", "xy"}});

    EXPECT_EQ(browsers.get("https://page.sites.test/echo", 20s, {{"Referer", "r"}}).body, "token=secret|r|\xFF");
    EXPECT_EQ(own.get("http://page.sites.test/echo", 20s).body, "||xy\xFF");
    // An error status is an answer, not an exception.
    EXPECT_EQ(own.get("https://page.sites.test/missing", 20s).status, 404);
}

TEST_F(PlaywrightDriver, ErrorTextsHoldNoCookies) {
    server.on("page.sites.test/slow", [this](const auto&, auto&) { server.stall(); });
    server.fail("page.sites.test/broken");
    show("<script>document.cookie = 'token=secret'</script>");
    const auto requests = session.context().request();

    EXPECT_THAT([&] { requests.get("https://page.sites.test/slow", 300ms); },
                ThrowsMessage<TimeoutError>(AllOf(HasSubstr("300ms"), Not(HasSubstr("secret")))));
    EXPECT_THAT([&] { requests.get("https://page.sites.test/broken", 20s); },
                ThrowsMessage<Error>(Not(HasSubstr("secret"))));
}

TEST_F(PlaywrightDriver, AKilledDriverFailsPendingAndLaterCallsAtOnce) {
    // Listed before the kill, because the tree can no longer be followed from a dead parent.
    const auto browser = test::descendants_of(session.driver().process_id());
    // The ten minutes make sure that only the kill can end this wait in time.
    auto waiting = std::async(std::launch::async, [&] { page.wait_for_selector("never", 10min); });
    EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout);
    kill_driver();

    EXPECT_THROW(waiting.get(), TargetClosedError);
    EXPECT_THROW(session.context().new_page(), TargetClosedError);
    EXPECT_FALSE(page.is_alive());
    EXPECT_TRUE(test::all_end(browser));
}

TEST_F(PlaywrightDriver, AFrozenDriverStillTimesOut) {
    // A stopped process keeps its pipes open, so nothing signals a failure and the timeout must be
    // kept on our side.
    kill(session.driver().process_id(), SIGSTOP);
    EXPECT_THROW(page.wait_for_selector("p", 10ms), TimeoutError);
    kill(session.driver().process_id(), SIGCONT);
    // Once resumed, the driver must answer this call properly, despite the one given up before.
    EXPECT_EQ(page.locator("p").count(), 0);
}

}  // namespace
}  // namespace quillbay::playwright
