/*
 * Reads text and scrolls for the code that works on results and profiles. The scrolls share one
 * stepping loop and swallow their errors, while the text read lets them through to its caller.
 */
#include "scraper/linkedin/page_steps.h"

#include "base/guard.h"
#include "base/random.h"
#include "playwright/script_value.h"
#include "scraper/linkedin/scripts.h"

namespace quillbay::linkedin {
namespace {

struct ScrollPass {
    int steps;
    int min_pixels;
    int max_pixels;
    DelayRange pause;
};

// Distance and pause are drawn anew for each step, so the total varies: four steps of 500 to 900
// pixels cover 2000 to 3600.
void scroll_down(const Page& page, const ScrollPass& pass) {
    for (int step = 0; step < pass.steps; ++step) {
        page.evaluate(scripts::SCROLL_BY, random_int(pass.min_pixels, pass.max_pixels));
        pause_for(pass.pause.draw());
    }
}

}  // namespace

std::string first_text(const Locator& matches) {
    const auto element = matches.first();
    // Asking for the text of a missing element would wait for it until a timeout, hence the check
    // first.
    return element.exists() ? trim(element.inner_text()) : "";
}

Locator enclosing_section(const Locator& element) {
    // On the ancestor axis, [1] is the nearest section, not the outermost.
    return element.locator("xpath=ancestor::section[1]");
}

void scroll_search_page(const Page& page) {
    guarded([&] { scroll_down(page, {.steps = 4, .min_pixels = 500, .max_pixels = 900, .pause = {0.4s, 0.8s}}); });
}

void scroll_search_to_bottom(const Page& page) {
    guarded([&] {
        page.evaluate(scripts::SCROLL_TO_BOTTOM);
        random_pause(0.4s, 0.8s);
    });
}

void scroll_profile_page(const Page& page) {
    guarded([&] {
        scroll_down(page, {.steps = 8, .min_pixels = 500, .max_pixels = 850, .pause = {0.4s, 0.7s}});
        // An error in the steps above skips this, and the page then stays where it was.
        page.evaluate(scripts::SCROLL_TO_TOP);
        pause_for(0.3s);
    });
}

}  // namespace quillbay::linkedin
