#include "model/record_filter.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/regex.h"

namespace quillbay {
namespace {

/// What the filters ask of a record, whatever its kind.
struct Facts {
    bool has_email = false;
    bool has_phone = false;
    bool has_website = false;
    bool unclaimed = false;
    double rating = 0;
    std::int64_t reviews = 0;

    /// Name, category, city, keyword, title, location and company. All seven are given: fmt takes no null view.
    std::array<std::string_view, 7> searched;
};

std::string_view view(const OptionalText& text) {
    return text ? std::string_view(*text) : "";
}

double leading_number(std::string_view text) {
    static const Regex number(R"(^\s*(\d+(?:\.\d+)?))");
    return parse_real(number.capture(text).value_or("")).value_or(0);
}

Facts facts_of(const Listing& place) {
    return {.has_email = has_text(place.email),
            .has_phone = has_text(place.phone),
            .has_website = has_text(place.website),
            .unclaimed = place.verification_text == "Claim this business",
            .rating = place.rating.value_or(0),
            .reviews = place.review_count.value_or(0),
            .searched = {view(place.name), view(place.category), view(place.city), view(place.keyword), "", "", ""}};
}

Facts facts_of(const LinkedInProfile& person) {
    return {
        .has_email = has_text(person.email),
        .has_phone = has_text(person.phone),
        .has_website = has_text(person.websites),
        .searched = {view(person.name), "", "", "", view(person.title), view(person.location), view(person.company)}};
}

Facts facts_of(const FacebookPage& page) {
    return {.has_email = has_text(page.email),
            .has_phone = has_text(page.phone),
            .has_website = has_text(page.website),
            .rating = leading_number(view(page.rating)),
            .searched = {view(page.name), view(page.category), "", "", "", view(page.location), ""}};
}

bool is_in_band(double rating, RatingBand band) {
    switch (band) {
        case RatingBand::AtLeast4: return rating >= 4.0;
        case RatingBand::AtLeast4AndAHalf: return rating >= 4.5;
        case RatingBand::Below4: return rating < 4.0;
        case RatingBand::Any: break;
    }
    return true;
}

}  // namespace

std::vector<Record*> RecordFilter::apply(std::vector<Record*> records) const {
    const auto query = to_lower(trim(search));
    const auto passes = [&](const Facts& facts) {
        return (!has_email || facts.has_email) && (!has_phone || facts.has_phone) &&
               (!has_website || facts.has_website) && (!unclaimed_only || facts.unclaimed) &&
               is_in_band(facts.rating, rating) && facts.reviews >= min_reviews &&
               (query.empty() || contains(to_lower(fmt::to_string(fmt::join(facts.searched, " "))), query));
    };
    std::erase_if(records, [&](const Record* record) {
        return !passes(std::visit([](const auto& lead) { return facts_of(lead); }, *record));
    });
    return records;
}

}  // namespace quillbay
