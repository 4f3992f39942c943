/*
 * Opens the contact dialog of a profile, copies its values straight into the record and closes it.
 * The steps run in one guarded block, so an error in any of them ends the reading and leads to one
 * last attempt to close the dialog. The selectors come from the settings, except where the dialog
 * is asked for by its role alone.
 */
#include "scraper/linkedin/contact_info.h"

#include "base/guard.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/settings.h"

namespace quillbay::linkedin {
namespace {

/// Whether the selectors file has the key contact_modal with nothing under it. That asks for the dialog and its
/// button by their roles alone, without LinkedIn's class names.
bool is_contact_modal_bare() {
    // The key must be present and hold something other than a mapping. A key that is absent does
    // not count as bare.
    const auto found = SEL.values.find("linkedin.profile.contact_modal");
    return found != SEL.values.end() && !std::holds_alternative<ConfigDict::Mapping>(found->second);
}

// Tries the selectors in their configured order and takes the first whose first match is visible.
// A selector that raises an error is passed over like one that matches nothing.
std::optional<Locator> find_opening_link(const Page& page) {
    for (const auto& selector : trimmed_non_empty(split(settings::CONTACT_INFO_BTN.get(), ","))) {
        const auto link = page.locator(selector).first();
        if (guarded([&] { return link.is_visible(); })) return link;
    }
    return std::nullopt;
}

/// One line for each link: its address, or its text when it has none.
std::string read_websites(const Locator& links) {
    Texts websites;
    for (const auto& link : links.all()) {
        const auto href = link.get_attribute("href");
        // A "javascript:" address leads nowhere outside the page, so the link's text is taken in
        // its place.
        websites.push_back(has_text(href) && !href->starts_with("javascript:") ? *href : trim(link.inner_text()));
    }
    std::erase(websites, "");
    return join(websites, "\n");
}

void read_dialog(const Page& page, LinkedInProfile& profile) {
    const auto dialog =
        page.locator(is_contact_modal_bare() ? "div[role='dialog']" : settings::CONTACT_ROOT.get()).first();
    // If the dialog does not show within four seconds, the error ends the whole reading before any
    // field is touched.
    dialog.wait_for(ElementState::Visible, 4s);
    pause_for(0.5s);

    // A selector without a match gives "", which replaces what the field held before.
    const auto text_of = [&](const TextSetting& selector) { return first_text(dialog.locator(selector.get())); };
    profile.email = text_of(settings::CONTACT_EMAIL);
    profile.phone = text_of(settings::CONTACT_PHONE);
    profile.websites = read_websites(dialog.locator(settings::CONTACT_WEBSITES.get()));
    profile.address = text_of(settings::CONTACT_ADDRESS);
    profile.im = text_of(settings::CONTACT_IM);
    profile.connected_since = text_of(settings::CONTACT_CONNECTED);
}

void close_dialog(const Page& page) {
    const auto button =
        page.locator(is_contact_modal_bare() ? "button[aria-label='Dismiss']" : settings::CONTACT_CLOSE_BTN.get())
            .first();
    if (button.is_visible()) {
        button.click();
    } else {
        // Without a visible button, the Escape key is the other way to close the dialog.
        page.keyboard_press("Escape");
    }
    pause_for(0.3s);
}

}  // namespace

void extract_contact_info(const Page& page, LinkedInProfile& profile) {
    const auto link = find_opening_link(page);
    if (!link) return;
    const bool closed = succeeds([&] {
        link->click();
        read_dialog(page, profile);
        close_dialog(page);
    });
    // An error may have left the dialog open over the page, where it would be in the way of later
    // steps. This attempt is guarded too, so its failure does not reach the caller.
    if (!closed) guarded([&] { page.keyboard_press("Escape"); });
}

}  // namespace quillbay::linkedin
