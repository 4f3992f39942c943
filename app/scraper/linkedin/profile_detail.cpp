/*
 * Builds one profile record from a tab already sent to the profile. The page is scrolled so that
 * its parts render, the address is checked, and the card's values are then overlaid by the top
 * card, the contact dialog and the sections, as far as they are wanted. After each of these reads
 * the tab is brought back to the profile, because the next one relies on being there.
 */
#include "scraper/linkedin/profile_detail.h"

#include "base/guard.h"
#include "scraper/linkedin/addresses.h"
#include "scraper/linkedin/contact_info.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/profile_text.h"
#include "scraper/linkedin/sections.h"
#include "scraper/linkedin/top_card.h"

namespace quillbay::linkedin {
namespace {

/// Any click on a profile can turn out to be a link to another page.
void restore_profile(const Page& page, const std::string& profile_url) {
    if (!has_left_profile(page.url())) return;
    // A failed return is not reported, so the next read then works on whatever the tab shows.
    if (succeeds([&] { page.go_to(profile_url, 25s); })) pause_for(0.4s);
}

LinkedInProfile profile_from_card(const LinkedInCardRef& card) {
    LinkedInProfile profile{.name = card.name,
                            .title = card.title,
                            .location = card.location,
                            .company = card.company_snippet,
                            .profile_url = card.profile_url};
    // These start as empty text, so a part that is skipped below still leaves a defined value in
    // the record.
    for (const auto& section : SECTIONS) profile.*section.field = "";
    for (auto* field : {&profile.connections, &profile.followers, &profile.picture, &profile.email, &profile.im,
                        &profile.phone, &profile.websites, &profile.address, &profile.connected_since}) {
        *field = "";
    }
    return profile;
}

}  // namespace

LinkedInProfile extract_linkedin_profile(const Page& page, const LinkedInCardRef& card, bool scrape_contact_info,
                                         const WantedHeaders& wanted_headers) {
    // Running out of time here is tolerated; the address check below decides whether the profile
    // is there.
    guarded([&] { page.wait_for_selector("main, h1, h2, div.ph5", 12s); });
    pause_for(0.8s);
    scroll_profile_page(page);
    restore_profile(page, card.profile_url);
    // Checked after the attempt to return, so a mere detour does not fail the profile. Only the
    // path counts, as a sign-in wall can carry the profile's address in its query.
    if (!is_profile_url(page.url())) {
        throw std::runtime_error(
            "LinkedIn did not show the profile. See in Chrome whether it asks you to sign in or to pass a security "
            "check.");
    }

    auto profile = profile_from_card(card);
    if (wanted(wanted_headers, "Name", "Title", "Location", "Company", "Connections", "Followers", "Picture")) {
        extract_top_card(page, profile);
        restore_profile(page, card.profile_url);
    }
    if (scrape_contact_info &&
        wanted(wanted_headers, "Email", "Phone", "Websites", "Address", "IM", "Connected_since")) {
        extract_contact_info(page, profile);
        restore_profile(page, card.profile_url);
    }
    for (const auto& section : SECTIONS) {
        if (!wanted(wanted_headers, section.header)) continue;
        profile.*section.field = section.read(page);
        // A section's reader may have opened another page to get its full text, and the next
        // reader needs the profile again.
        restore_profile(page, card.profile_url);
    }
    // This comes last, so that it works on what the top card and the sections have filled in.
    apply_company_fallbacks(profile, card.company_snippet);
    return profile;
}

}  // namespace quillbay::linkedin
