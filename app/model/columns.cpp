/*
 * Defines, for each mode, which record fields become columns, in what order and under which names.
 * Each entry pairs its header and label with a reader function made at compile time from a pointer
 * to a member. Callers get a mode's table from all_columns, call a column's read on a record, and
 * can turn the value into text with cell_text. The tables are constants, and the Google Business
 * one is picked from the Maps one by header, so both share their readers and labels.
 */
#include "model/columns.h"

#include <stdexcept>

#include "base/numbers.h"
#include "base/overloaded.h"

namespace quillbay {
namespace {

// Reads one optional member through its pointer. A rating of 4.5 in a Listing comes back as a
// double, and a text as a view into the record, so the record must outlive the result and stay
// unchanged while it is used.
template <class Owner, class Field>
CellValue read_field(const Record& record, std::optional<Field> Owner::*field) {
    const auto* owner = std::get_if<Owner>(&record);
    // Both a record of another kind and an unset field end here as std::monostate. The kind must
    // be tested first, since owner is null when it does not match.
    if (!owner || !(owner->*field)) return {};
    return *(owner->*field);
}

// The member pointer is a template argument, so the lambda captures nothing and can convert to the
// plain function pointer in Column. Without a label the header serves for both: "Zip" is shown as
// "Zip", but "Lat" as "Latitude".
template <auto Field>
constexpr Column column(std::string_view header, std::string_view label = {}) {
    return {header, label.empty() ? header : label, [](const Record& record) { return read_field(record, Field); }};
}

// The order of the lines is the export order for Maps. The headers are also the keys for the
// Google Business list below, so a header renamed here must be renamed there too, or the build
// stops.
constexpr std::array EXPORT_COLUMN_ORDER{
    column<&Listing::id>("id"),
    column<&Listing::keyword>("Keyword"),
    column<&Listing::name>("Name"),
    column<&Listing::full_address>("Full_Address", "Full Address"),
    column<&Listing::street_address>("Street_Address", "Street Address"),
    column<&Listing::city>("City"),
    column<&Listing::state>("State"),
    column<&Listing::zip>("Zip"),
    column<&Listing::plus_code>("Plus_Code", "Plus Code"),
    column<&Listing::website>("Website"),
    column<&Listing::phone>("Phone"),
    column<&Listing::email>("Email"),
    column<&Listing::facebook>("Facebook"),
    column<&Listing::twitter>("Twitter"),
    column<&Listing::instagram>("Instagram"),
    column<&Listing::youtube>("Youtube", "YouTube"),
    column<&Listing::linkedin>("LinkedIn"),
    column<&Listing::tiktok>("Tiktok", "TikTok"),
    column<&Listing::pinterest>("Pinterest"),
    column<&Listing::google_plus>("GooglePlus", "Google Plus"),
    column<&Listing::latitude>("Lat", "Latitude"),
    column<&Listing::longitude>("Lng", "Longitude"),
    column<&Listing::verification_text>("Verification_Text", "Verification Text"),
    column<&Listing::category>("Category"),
    column<&Listing::rating>("Rating"),
    column<&Listing::review_count>("Reviews"),
    column<&Listing::stars_5>("5_Stars", "5 Stars"),
    column<&Listing::stars_4>("4_Stars", "4 Stars"),
    column<&Listing::stars_3>("3_Stars", "3 Stars"),
    column<&Listing::stars_2>("2_Stars", "2 Stars"),
    column<&Listing::stars_1>("1_Stars", "1 Stars"),
    column<&Listing::top_image_url>("Top_Image_URL", "Top Image URL"),
    column<&Listing::sub_title>("Sub_Title", "Sub Title"),
    column<&Listing::pricing>("Pricing"),
    column<&Listing::description>("Description"),
    column<&Listing::amenities>("Amenities"),
    column<&Listing::summary>("Summary"),
    column<&Listing::hours>("Hours", "Hours (status)"),
    column<&Listing::hours_info>("Hours_Info", "Hours Info"),
    column<&Listing::monday>("Monday"),
    column<&Listing::tuesday>("Tuesday"),
    column<&Listing::wednesday>("Wednesday"),
    column<&Listing::thursday>("Thursday"),
    column<&Listing::friday>("Friday"),
    column<&Listing::saturday>("Saturday"),
    column<&Listing::sunday>("Sunday"),
    column<&Listing::external_urls>("External_Urls", "External URLs"),
    column<&Listing::photo_tags>("Photo_Tags", "Photo Tags"),
    column<&Listing::menu_url>("Menu_Url", "Menu URL"),
    column<&Listing::services>("Services"),
    column<&Listing::located_in>("Located_in", "Located In"),
    column<&Listing::attributes>("Attributes"),
    column<&Listing::maps_url>("URL"),
    column<&Listing::saved_image_name>("Saved_Image_Name"),
    column<&Listing::sstatus>("Status"),
};

/// The Maps columns of these headers, in this order. An unknown header does not compile.
template <class... Headers>
consteval auto listing_columns(Headers... headers) {
    const auto find = [](std::string_view header) {
        // The first match wins, so a header that stood twice in the Maps table would give its
        // earlier column.
        for (const auto& candidate : EXPORT_COLUMN_ORDER) {
            if (candidate.header == header) return candidate;
        }
        // The function runs at compile time only, where reaching a throw is a compile error. A
        // misspelt header thus cannot get into the program.
        throw std::invalid_argument("No such column");
    };
    // Each column is copied whole, with its label and reader, in the order of the arguments:
    // "Full_Address" keeps the label "Full Address" here.
    return std::array{find(headers)...};
}

// A subset of the Maps columns in an order of its own. Plus_Code, Lat and Lng, for example, are
// left out, Phone comes before Website, and Top_Image_URL moves to near the end. A column added to
// the Maps table does not appear here until its header is listed.
constexpr auto LOCAL_EXPORT_COLUMN_ORDER = listing_columns(
    "id", "Keyword", "Name", "Full_Address", "Street_Address", "City", "State", "Zip", "Phone", "Website", "Email",
    "Facebook", "Twitter", "Instagram", "Youtube", "LinkedIn", "Tiktok", "Pinterest", "Category", "Rating", "Reviews",
    "Pricing", "Hours", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Services",
    "Top_Image_URL", "URL", "Saved_Image_Name", "Status");

// Headers are unique within one mode but not across modes. "Title" reads the profile's title here
// and the page's name in the Facebook table, so a header needs its mode to tell which field is
// meant.
constexpr std::array LINKEDIN_EXPORT_COLUMN_ORDER{
    column<&LinkedInProfile::id>("id"),
    column<&LinkedInProfile::name>("Name"),
    column<&LinkedInProfile::title>("Title", "Title / Headline"),
    column<&LinkedInProfile::location>("Location"),
    column<&LinkedInProfile::company>("Company"),
    column<&LinkedInProfile::experience>("Experience"),
    column<&LinkedInProfile::education>("Education"),
    column<&LinkedInProfile::licenses_certifications>("Licenses_Certifications", "Licenses & Certifications"),
    column<&LinkedInProfile::skills>("Skills"),
    column<&LinkedInProfile::languages>("Languages"),
    column<&LinkedInProfile::about>("About"),
    column<&LinkedInProfile::connections>("Connections"),
    column<&LinkedInProfile::followers>("Followers"),
    column<&LinkedInProfile::picture>("Picture", "Picture URL"),
    column<&LinkedInProfile::saved_image_name>("Saved_Image_Name"),
    column<&LinkedInProfile::email>("Email"),
    column<&LinkedInProfile::im>("IM"),
    column<&LinkedInProfile::phone>("Phone"),
    column<&LinkedInProfile::profile_url>("Profile_URL", "Profile URL"),
    column<&LinkedInProfile::websites>("Websites"),
    column<&LinkedInProfile::address>("Address"),
    column<&LinkedInProfile::connected_since>("Connected_since", "Connected Since"),
    column<&LinkedInProfile::sstatus>("Status"),
};

// Several headers differ from the names of their members: "Title" reads name, "URL" reads page_url
// and "Categories" reads category. To find the field behind a column, go by the member pointer.
constexpr std::array FACEBOOK_EXPORT_COLUMN_ORDER{
    column<&FacebookPage::id>("id"),
    column<&FacebookPage::page_url>("URL", "Page URL"),
    column<&FacebookPage::name>("Title", "Title (page name)"),
    column<&FacebookPage::website>("Website"),
    column<&FacebookPage::phone>("Phone"),
    column<&FacebookPage::email>("Email"),
    column<&FacebookPage::location>("Location"),
    column<&FacebookPage::category>("Categories"),
    column<&FacebookPage::hours>("Hours"),
    column<&FacebookPage::likes>("Likes"),
    column<&FacebookPage::followers>("Followers"),
    column<&FacebookPage::checked_ins>("Checked_ins", "Checked-ins"),
    column<&FacebookPage::about>("About"),
    column<&FacebookPage::additional_information>("Additional_information", "Additional information"),
    column<&FacebookPage::instagram>("Instagram"),
    column<&FacebookPage::reviews>("Reviews"),
    column<&FacebookPage::rating>("Rating"),
    column<&FacebookPage::page_created>("Page_created", "Page created"),
    column<&FacebookPage::sstatus>("Status"),
};

}  // namespace

std::string cell_text(const CellValue& value) {
    // The lambdas cover the four alternatives of CellValue, and one added there without a lambda
    // that accepts it does not compile. Text is copied, so unlike the value itself the result does
    // not depend on the record. A count of 120 gives "120".
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](std::string_view text) { return std::string(text); },
                          [](std::int64_t number) { return std::to_string(number); },
                          [](double number) { return format_real(number); },
                      },
                      value);
}

std::span<const Column> all_columns(Mode mode) {
    switch (mode) {
        case Mode::Local: return LOCAL_EXPORT_COLUMN_ORDER;
        case Mode::LinkedIn: return LINKEDIN_EXPORT_COLUMN_ORDER;
        case Mode::Facebook: return FACEBOOK_EXPORT_COLUMN_ORDER;
        // Maps leaves the switch and gets the full table below. As there is no default case, a
        // compiler that warns about unhandled enumerators can point out a new mode here.
        case Mode::Maps: break;
    }
    // The span refers to a constant of static lifetime, so callers may keep it without copying the
    // columns.
    return EXPORT_COLUMN_ORDER;
}

bool belongs_to_mode(const Record& record, Mode mode) {
    if (std::holds_alternative<LinkedInProfile>(record)) return mode == Mode::LinkedIn;
    if (std::holds_alternative<FacebookPage>(record)) return mode == Mode::Facebook;
    // What is neither a profile nor a page is taken for a place. A Listing belongs to both Maps
    // and Local, whichever of the two it was found in, and not to LinkedIn or Facebook. A new kind
    // of record needs a line above, or it would count as a place.
    return mode == Mode::Maps || mode == Mode::Local;
}

}  // namespace quillbay
