/*
 * Splits a one-line address at its commas and decides by position and digits which part is what.
 * The postcode is looked up first, because the later steps compare parts with it or strip it. A
 * part that reads as postcode plus town settles the city at once; otherwise the number of parts
 * decides.
 */
#include "scraper/address.h"

#include "base/regex.h"

namespace quillbay {
namespace {

/// Group 1 is the word that makes the digits something other than a postcode.
const Regex ZIP_RE(R"((\b(?:box|suite|unit)\b[\s#.:]*)?\b(\d{4,6})\b)", IGNORE_CASE);
// "62701 Springfield" gives "Springfield"; digits alone do not match, since a blank and more text
// must follow.
const Regex POSTCODE_AND_TOWN_RE(R"(^\d{4,6}\s+(.+)$)");

/// Searches from the end, because the digits near the front are usually a house number.
OptionalText find_postcode(const Texts& parts) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        for (const auto& match : ZIP_RE.search_all(*part)) {
            // In "1200 Main St, Springfield" the 1200 opens the address, so it is passed over even
            // though nothing else could be the postcode.
            const bool opens_address = &*part == parts.data() && match.begin == 0;
            if (!opens_address && match[1].empty()) return match[2];
        }
    }
    return std::nullopt;
}

// With postcode 62701, "62701 IL" becomes "IL", while a bare "62701" comes back unchanged because
// nothing would be left.
std::string without_leading_postcode(const std::string& state, const OptionalText& postcode) {
    if (!postcode || !state.starts_with(*postcode)) return state;
    return non_empty(trim(state.substr(postcode->size()))).value_or(state);
}

// Needs at least two parts, or the iterator range would be invalid. The first and last parts are
// not considered, nor is one that consists of a bare word such as "near".
OptionalText last_middle_part(const Texts& parts) {
    const auto found = std::find_if(parts.rbegin() + 1, parts.rend() - 1, [](const std::string& part) {
        return !is_one_of(to_lower(part), {"off", "opposite", "opp", "near"});
    });
    return found == parts.rend() - 1 ? std::nullopt : OptionalText(*found);
}

}  // namespace

Address split_address(std::string_view full_address) {
    const auto parts = trimmed_non_empty(split(full_address, ","));
    if (parts.empty()) return {};
    Address address{.street = parts.front(), .postcode = find_postcode(parts)};

    for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
        if (const auto town = POSTCODE_AND_TOWN_RE.capture(*part)) {
            address.city = trim(*town);
            if (*part != parts.back()) address.state = without_leading_postcode(parts.back(), address.postcode);
            return address;
        }
    }

    // A last part that is just the postcode cannot be the state: "12 High St, Springfield,
    // Illinois, 62701" takes the fixed positions below. "12 High St, Old Town, Springfield,
    // Illinois" comes in here and gets Springfield, the last middle part.
    if (parts.size() >= 4 && parts.back() != address.postcode) {
        address.city = last_middle_part(parts);
        address.state = without_leading_postcode(parts.back(), address.postcode);
    } else {
        if (parts.size() >= 2) address.city = parts[1];
        if (parts.size() >= 3) address.state = parts[2];
    }
    return address;
}

// A part that was not found clears its field, while a listing without a full address stays
// untouched.
void fill_address_parts(Listing& listing) {
    if (!has_text(listing.full_address)) return;
    auto address = split_address(*listing.full_address);
    listing.street_address = std::move(address.street);
    listing.city = std::move(address.city);
    listing.state = std::move(address.state);
    listing.zip = std::move(address.postcode);
}

}  // namespace quillbay
