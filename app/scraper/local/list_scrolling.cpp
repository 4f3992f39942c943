#include "scraper/local/list_scrolling.h"

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/local/scripts.h"
#include "scraper/local/settings.h"
#include "scraper/scrolling.h"

namespace quillbay::local {
namespace {

/// Reaching the bottom can load more, and so move the bottom.
constexpr int PASSES_TO_BOTTOM = 4;

/// Without a distance it scrolls to the end. False when there is no list to scroll.
bool scroll_list(const Page& page, const playwright::Json& distance = nullptr) {
    const auto list = page.locator(settings::LIST_CONTAINER.get()).first();
    return guarded([&] { return list.exists(); }) && succeeds([&] { list.evaluate(scripts::SCROLL_LIST, distance); });
}

}  // namespace

void scroll_list_a_step(const Page& page) {
    human_like_scroll([&](int distance) {
        if (!scroll_list(page, distance)) guarded([&] { page.mouse_wheel(0, distance); });
    });
}

void scroll_to_bottom(const Page& page) {
    for (int pass = 0; pass < PASSES_TO_BOTTOM; ++pass) {
        scroll_list(page);
        guarded([&] { page.evaluate(scripts::SCROLL_EVERYTHING_DOWN); });
        guarded([&] { page.mouse_wheel(0, 2400); });
        random_pause(0.25s, 0.45s);
    }
    random_pause(0.3s, 0.6s);
}

}  // namespace quillbay::local
