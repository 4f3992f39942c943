#include "playwright/browser_context.h"

#include "base/guard.h"
#include "playwright/connection.h"

namespace quillbay::playwright {

std::vector<Page> BrowserContext::pages() const {
    const auto open = context_.connection->inspect([this] {
        auto tabs = context_.object->pages;
        std::erase_if(tabs, [](const auto& tab) { return tab->gone; });
        return tabs;
    });
    std::vector<Page> pages;
    // A tab may close between the two looks.
    for (const auto& tab : open) guarded([&] { pages.emplace_back(Channel{context_.connection, tab}); });
    return pages;
}

Page BrowserContext::new_page() const {
    return Page(context_.resolve(context_.call("newPage", {}).at("page")));
}

RequestContext BrowserContext::request() const {
    return RequestContext(context_.resolve(context_.object->initializer.at("requestContext")));
}

void BrowserContext::close(Milliseconds timeout) const noexcept {
    context_.release("close", {}, timeout);
}

}  // namespace quillbay::playwright
