/*
 * Exercises pages and locators against a real browser: reading elements, running scripts, sending
 * input, and failing cleanly. Most tests put markup on the fixture's page with show() and then
 * compare what comes back. Effects that the browser applies later are polled with
 * test::eventually, and calls meant to block run elsewhere so that the test can interrupt them.
 */
#include "fixtures/browser_test.h"
#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlaywrightPage : public test::BrowserTest {};

TEST_F(PlaywrightPage, LocatorsReadElements) {
    // The quotes and >> in the text also have a meaning in selectors, so they test the escaping.
    // The last item is hidden, yet it is still counted and its text still read.
    show(R"(<title>Té</title><ul><li id="">One<li>Say "two" >> <b>now</b><li hidden>Three</ul><input value=" x ">)");
    const auto items = page.locator("ul").locator("li");
    EXPECT_EQ(page.title(), "Té");
    EXPECT_EQ(items.all().size(), 3);
    EXPECT_THAT(items.all_inner_texts(), ElementsAre("One", R"(Say "two" >> now)", "Three"));
    EXPECT_EQ(items.first().get_attribute("id"), "");
    // An absent attribute gives no value, unlike the empty id above.
    EXPECT_EQ(items.first().get_attribute("class"), std::nullopt);
    EXPECT_EQ(items.filter_has("b, i").locator("b").inner_text(), "now");
    // The text is a pattern that ignores case, with | between alternatives: the second item
    // matches the first half and the third item the other.
    EXPECT_EQ(items.filter_has_text(R"("TWO" >>|three)").count(), 2);
    EXPECT_EQ(page.locator("input").input_value(), " x ");
    EXPECT_TRUE(items.first().is_visible());
    EXPECT_FALSE(items.nth(2).is_visible());
    EXPECT_GT(items.first().bounding_box().value().width, 0);
    EXPECT_FALSE(items.nth(2).bounding_box());

    // Reading one text from a locator that matches three items is an error, not a silent choice of
    // the first.
    EXPECT_THAT([&] { items.inner_text(); }, ThrowsMessage<Error>(HasSubstr("strict mode violation")));
    EXPECT_THAT([&] { items.nth(2).wait_for(ElementState::Visible, 100ms); },
                ThrowsMessage<TimeoutError>("Timeout 100ms exceeded."));
}

TEST_F(PlaywrightPage, ScriptsTakeAndGivePlainValues) {
    show("<p>text</p>");
    const auto value = Json::parse(R"({"z": ["');\"😀", 1.5, true, null, []], "a": {}})");
    EXPECT_EQ(page.evaluate("value => value", value).dump(), value.dump());
    EXPECT_EQ(page.locator("p").evaluate("(element, end) => element.innerText + end", "!"), "text!");
    // The array used twice is copied out twice. NaN and the reference of b to itself become null,
    // and half a surrogate pair becomes the replacement character.
    EXPECT_EQ(page.evaluate(R"(() => { const a = [1], b = [a, a, NaN, '\ud83d']; b.push(b); return b; })"),
              Json::parse(R"([[1], [1], null, "\ufffd", null])"));
    EXPECT_THAT([&] { page.evaluate("() => { throw new Error('oops'); }"); }, ThrowsMessage<Error>(HasSubstr("oops")));
}

TEST_F(PlaywrightPage, HalfAnEmojiInThePageIsReplacedAndSpoilsNothing) {
    // The raw string leaves the escapes to JavaScript, which builds lone surrogates that UTF-8
    // cannot express.
    show(R"(<p></p><script>document.title = 'a\ud83d'; document.querySelector('p').textContent = '\ude00b';</script>)");
    EXPECT_EQ(page.title(), "a\ufffd");
    EXPECT_EQ(page.locator("p").inner_text(), "\ufffdb");
    EXPECT_EQ(page.locator("p").all_inner_texts(), Texts{"\ufffdb"});
    EXPECT_TRUE(page.is_alive());
}

TEST_F(PlaywrightPage, InputReachesThePageAndTheAddressFollows) {
    // The page is tall enough to scroll, and each key press puts the key's name into the address
    // without loading anything.
    server.serve("page.sites.test/next",
                 R"html(<body style="height: 9000px" onkeydown="history.pushState(0, '', event.key)">
                                                <p style="margin-top: 5000px">End)html");
    show(R"(<a href="/next" role="button">Go "on"</a>)");
    // The name matches in part and without regard to case: go "ON is found in Go "on".
    page.get_by_role("button", R"(go "ON)").click();
    page.wait_for_load_state();
    page.wait_for_selector("p");
    EXPECT_EQ(page.url(), "https://page.sites.test/next");

    page.mouse_wheel(0, 300);
    // The wheel event returns before the page has scrolled, hence the polling.
    EXPECT_TRUE(test::eventually([&] { return page.evaluate("scrollY") == 300; }));
    // The paragraph lies 5000 pixels down, so bringing it into view must scroll far beyond the 300
    // reached so far.
    page.locator("p").scroll_into_view_if_needed();
    EXPECT_GT(page.evaluate("scrollY"), 4000);
    page.keyboard_press("Escape");
    EXPECT_TRUE(test::eventually([&] { return page.url() == "https://page.sites.test/Escape"; }));
    page.go_back();
    EXPECT_EQ(page.url(), "https://page.sites.test/next");
}

TEST_F(PlaywrightPage, AFailedNavigationDoesNotSpoilTheNext) {
    server.fail("page.sites.test/broken");
    // Tries one, two and three failures in a row, each time followed by a page that must load.
    for (int failures = 1; failures <= 3; ++failures) {
        for (int i = 0; i < failures; ++i) {
            EXPECT_THAT([&] { page.go_to("https://page.sites.test/broken"); },
                        ThrowsMessage<Error>(HasSubstr("net::ERR_")));
        }
        show("<p>Fine");
    }
}

TEST_F(PlaywrightPage, AClosedTabFailsItsCallsAndLeavesTheOthers) {
    show("<p>text");
    const auto other = session.context().new_page();
    EXPECT_EQ(session.context().pages().size(), 2);
    auto waiting = std::async(std::launch::async, [&] { page.wait_for_selector("never"); });
    page.close();

    EXPECT_THROW(waiting.get(), TargetClosedError);
    EXPECT_THROW(page.title(), TargetClosedError);
    EXPECT_THROW(page.wait_for_load_state(), TargetClosedError);
    EXPECT_FALSE(page.is_alive());
    // The last address stays readable after the tab is closed, although other calls throw.
    EXPECT_EQ(page.url(), "https://page.sites.test/");
    EXPECT_TRUE(other.is_alive());
    EXPECT_EQ(session.context().pages().size(), 1);
}

TEST_F(PlaywrightPage, ACrashedTabCountsAsClosed) {
    EXPECT_THROW(page.go_to("chrome://crash"), Error);
    // The crash may be noticed a little after the navigation has failed, so the state is polled.
    EXPECT_TRUE(test::eventually([&] { return !page.is_alive(); }));
    EXPECT_THROW(page.locator("p").count(), TargetClosedError);
}

TEST_F(PlaywrightPage, ACancelledClickEndsAtOnceAndNeverHappens) {
    // A click waits for the button to be enabled, which keeps this one pending until it is
    // cancelled.
    show(R"(<button disabled onclick="document.title = 'clicked'">Go</button>)");
    AutomationLoop automation;
    auto click = automation.submit([&] { page.locator("button").click(); });
    EXPECT_FALSE(click.wait_for(300ms));
    click.cancel();
    EXPECT_TRUE(click.wait_for(5s));
    EXPECT_THROW(click.get(), Cancelled);

    // Enables the button and gives a click left behind in the browser a full second to land; the
    // title would then change.
    page.locator("button").evaluate(
        "button => new Promise(done => { button.disabled = false; setTimeout(done, 1000); })");
    EXPECT_EQ(page.title(), "");
}

}  // namespace
}  // namespace quillbay::playwright
