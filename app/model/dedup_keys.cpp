#include "model/dedup_keys.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace quillbay {
namespace {

std::string trimmed(const OptionalText& text) {
    return text ? trim(*text) : "";
}

/// None for a place that nothing identifies, which therefore merges with no other.
OptionalText export_key(const Listing& listing) {
    // The identifiers come first, because different places can share one link.
    if (const auto id = trimmed(listing.place_id); !id.empty()) return "pid:" + id;
    if (const auto cid = trimmed(listing.data_cid); !cid.empty()) return "cid:" + cid;
    if (const auto url = trimmed(listing.maps_url); !url.empty()) return "url:" + url;
    const auto name = trimmed(listing.name);
    const auto address = trimmed(listing.full_address);
    if (!name.empty() || !address.empty()) return fmt::format("name:{}|addr:{}", name, address);
    if (listing.id) return fmt::format("id:{}", *listing.id);
    return std::nullopt;
}

OptionalText export_key(const LinkedInProfile& profile) {
    if (const auto url = trimmed(profile.profile_url); !url.empty()) return "url:" + url;
    return fmt::format("name:{}|title:{}|co:{}", profile.name.value_or(""), profile.title.value_or(""),
                       profile.company.value_or(""));
}

OptionalText export_key(const FacebookPage& page) {
    if (const auto url = trimmed(page.page_url); !url.empty()) return "url:" + url;
    return fmt::format("name:{}|loc:{}", page.name.value_or(""), page.location.value_or(""));
}

Texts address_key(const OptionalText& address) {
    return has_text(address) ? Texts{*address} : Texts();
}

}  // namespace

Texts listing_skip_keys(const Listing& listing) {
    auto keys = address_key(listing.maps_url);
    if (has_text(listing.place_id)) keys.push_back("place:" + *listing.place_id);
    if (has_text(listing.data_cid)) keys.push_back("cid:" + *listing.data_cid);
    return keys;
}

Texts skip_keys(const Record& record) {
    return std::visit(Overloaded{
                          [](const Listing& listing) { return listing_skip_keys(listing); },
                          [](const LinkedInProfile& profile) { return address_key(profile.profile_url); },
                          [](const FacebookPage& page) { return address_key(page.page_url); },
                      },
                      record);
}

std::vector<Record*> dedupe_for_export(const std::vector<Record*>& records) {
    std::vector<Record*> kept;
    std::set<std::string> seen;
    for (Record* record : records) {
        if (record->index() != records.front()->index()) continue;
        const auto key = std::visit([](const auto& lead) { return export_key(lead); }, *record);
        if (!key || seen.insert(*key).second) kept.push_back(record);
    }
    return kept;
}

}  // namespace quillbay
