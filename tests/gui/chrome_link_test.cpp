#include "gui/chrome_link.h"

#include "fixtures/browser_test.h"
#include "sites/maps/maps_site.h"

namespace quillbay::gui {
namespace {

class ChromeLinkTest : public test::BrowserTest {
protected:
    OptionalText failure_of_navigation(Mode mode) {
        const auto outcome = std::make_shared<std::promise<OptionalText>>();
        link.navigate(mode, [outcome](OptionalText failure) { outcome->set_value(std::move(failure)); });
        return outcome->get_future().get();
    }

    AutomationLoop automation;
    ChromeLink link{{page, session.context(), automation}};
};

TEST_F(ChromeLinkTest, ANavigationReportsItsEndAndWhyItFailed) {
    test::install_maps(server);
    server.fail("www.facebook.com/");
    EXPECT_EQ(failure_of_navigation(Mode::Maps), std::nullopt);
    EXPECT_EQ(page.url(), start_page(Mode::Maps));
    EXPECT_THAT(failure_of_navigation(Mode::Facebook), testing::Optional(testing::HasSubstr("net::ERR_")));
}

}  // namespace
}  // namespace quillbay::gui
