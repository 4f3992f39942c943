#include <csignal>

#include "fixtures/browser_test.h"
#include "fixtures/processes.h"
#include "playwright/script_value.h"
#include "sites/maps/maps_site.h"

namespace quillbay {
namespace {

class ChromeSession : public testing::Test {
protected:
    test::TempUserFolder user_folder;
    test::StandInServer server;
};

TEST_F(ChromeSession, TheAcceptedCookieSurvivesARelaunch) {
    test::install_maps(server);
    {
        const BrowserSession first;
        navigate_mode(first.page(), Mode::Maps);
        EXPECT_EQ(first.page().evaluate("`${innerWidth}x${innerHeight}`"), "1400x900");
        EXPECT_EQ(first.context().pages().size(), 1);
    }
    const BrowserSession second;
    second.page().go_to(start_page(Mode::Maps));
    EXPECT_EQ(second.page().evaluate("document.cookie"), "consent=yes");
}

TEST_F(ChromeSession, ClosingLeavesNoProcessEvenWhenChromeIsFrozen) {
    for (const bool frozen : {false, true}) {
        auto session = std::make_unique<BrowserSession>();
        const int driver = session->driver().process_id();
        auto processes = test::descendants_of(driver);
        ASSERT_FALSE(processes.empty());
        if (frozen) kill(processes.front(), SIGSTOP);
        processes.push_back(driver);

        EXPECT_LT(test::time_of([&] { session.reset(); }), 15s);
        EXPECT_TRUE(test::all_end(processes));
    }
}

TEST_F(ChromeSession, AProfileInUseIsNotTakenForAMissingChrome) {
    const BrowserSession first;
    EXPECT_THAT([] { BrowserSession(); }, testing::ThrowsMessage<playwright::Error>(testing::HasSubstr("profile")));
    EXPECT_TRUE(first.page().is_alive());
}

TEST_F(ChromeSession, SaysWhatToInstallWhenThereIsNoBrowser) {
    const test::ScopedVariable path("PATH", "");
    EXPECT_THAT([] { BrowserSession(); },
                testing::ThrowsMessage<ChromeLaunchError>(testing::HasSubstr("Install Google Chrome")));
}

}  // namespace
}  // namespace quillbay
