// The three kinds of lead. A field that was not read is none. Their columns are in columns.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base/text.h"

namespace quillbay {

/// A place from Maps or Google Business.
struct Listing {
    std::optional<std::int64_t> id;
    OptionalText keyword;
    OptionalText name;
    OptionalText full_address;
    OptionalText street_address;
    OptionalText city;
    OptionalText state;
    OptionalText zip;
    OptionalText plus_code;
    OptionalText website;
    OptionalText phone;
    OptionalText email;
    OptionalText facebook;
    OptionalText twitter;
    OptionalText instagram;
    OptionalText youtube;
    OptionalText linkedin;
    OptionalText tiktok;
    OptionalText pinterest;
    OptionalText google_plus;
    std::optional<double> latitude;
    std::optional<double> longitude;
    OptionalText verification_text;  ///< The offer to claim the place, when its page shows one.
    OptionalText category;
    std::optional<double> rating;
    std::optional<std::int64_t> review_count;
    std::optional<std::int64_t> stars_5;
    std::optional<std::int64_t> stars_4;
    std::optional<std::int64_t> stars_3;
    std::optional<std::int64_t> stars_2;
    std::optional<std::int64_t> stars_1;
    OptionalText top_image_url;
    OptionalText sub_title;
    OptionalText pricing;
    OptionalText description;
    OptionalText amenities;
    OptionalText summary;
    OptionalText hours;       ///< The short status line, such as "Open · Closes 5 PM".
    OptionalText hours_info;  ///< The first row of the weekly table.
    OptionalText monday;
    OptionalText tuesday;
    OptionalText wednesday;
    OptionalText thursday;
    OptionalText friday;
    OptionalText saturday;
    OptionalText sunday;
    OptionalText external_urls;
    OptionalText photo_tags;
    OptionalText menu_url;
    OptionalText services;
    OptionalText located_in;
    OptionalText attributes;
    OptionalText maps_url;
    OptionalText place_id;  ///< Google's two identifiers. They are never exported.
    OptionalText data_cid;
    OptionalText saved_image_name;
    OptionalText sstatus;  ///< The outcome of the photo download.

    bool operator==(const Listing&) const = default;
};

struct LinkedInProfile {
    std::optional<std::int64_t> id;
    OptionalText name;
    OptionalText title;
    OptionalText location;
    OptionalText company;
    OptionalText experience;
    OptionalText education;
    OptionalText licenses_certifications;
    OptionalText skills;
    OptionalText languages;
    OptionalText about;
    OptionalText connections;
    OptionalText followers;
    OptionalText picture;
    OptionalText saved_image_name;
    OptionalText email;
    OptionalText im;
    OptionalText phone;
    OptionalText profile_url;
    OptionalText websites;
    OptionalText address;
    OptionalText connected_since;
    OptionalText sstatus = "True";

    bool operator==(const LinkedInProfile&) const = default;
};

struct FacebookPage {
    std::optional<std::int64_t> id;
    OptionalText page_url;
    OptionalText name;
    OptionalText website;
    OptionalText phone;
    OptionalText email;
    OptionalText location;
    OptionalText category;
    OptionalText hours;
    OptionalText likes;
    OptionalText followers;
    OptionalText checked_ins;
    OptionalText about;
    OptionalText additional_information;
    OptionalText instagram;
    OptionalText reviews;
    OptionalText rating;  ///< The page's own wording, not a number.
    OptionalText page_created;
    OptionalText sstatus = "True";

    bool operator==(const FacebookPage&) const = default;
};

using Record = std::variant<Listing, LinkedInProfile, FacebookPage>;

/// Export and photo download take pointers, so that they can change a selection of records in place.
inline std::vector<Record*> pointers_to(std::vector<Record>& records) {
    std::vector<Record*> pointers;
    pointers.reserve(records.size());
    for (auto& record : records) pointers.push_back(&record);
    return pointers;
}

struct Weekday {
    std::string_view name;  ///< In lower case.
    std::string_view header;
    OptionalText Listing::*field;
};

inline constexpr std::array<Weekday, 7> WEEKDAYS{{
    {"monday", "Monday", &Listing::monday},
    {"tuesday", "Tuesday", &Listing::tuesday},
    {"wednesday", "Wednesday", &Listing::wednesday},
    {"thursday", "Thursday", &Listing::thursday},
    {"friday", "Friday", &Listing::friday},
    {"saturday", "Saturday", &Listing::saturday},
    {"sunday", "Sunday", &Listing::sunday},
}};

}  // namespace quillbay
