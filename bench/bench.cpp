#include "bench.h"

#include <fmt/format.h>

#include "fixtures/fast_clock.h"

namespace quillbay::bench {
namespace {

Seconds median(std::vector<Seconds> times) {
    std::ranges::sort(times);
    return (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
}

}  // namespace

Measurement timed(std::function<void()> step) {
    return [step = std::move(step)] { return test::time_of(step); };
}

std::pair<Seconds, Seconds> alternating_medians(int rounds, const Measurement& first, const Measurement& second) {
    first();  // Both warm up.
    second();
    std::vector<Seconds> first_times;
    std::vector<Seconds> second_times;
    for (int round = 0; round < rounds; ++round) {
        first_times.push_back(first());
        second_times.push_back(second());
    }
    return {median(first_times), median(second_times)};
}

Listing full_listing(int number) {
    Listing l{.id = number, .latitude = 39.7817, .longitude = -89.6501, .rating = 4.6, .review_count = 2345};
    l.stars_1 = l.stars_2 = l.stars_3 = l.stars_4 = l.stars_5 = 469;
    int field = 0;
    for (auto* text : {&l.keyword,       &l.name,
                       &l.full_address,  &l.street_address,
                       &l.city,          &l.state,
                       &l.zip,           &l.plus_code,
                       &l.website,       &l.phone,
                       &l.email,         &l.facebook,
                       &l.twitter,       &l.instagram,
                       &l.youtube,       &l.linkedin,
                       &l.tiktok,        &l.pinterest,
                       &l.google_plus,   &l.verification_text,
                       &l.category,      &l.top_image_url,
                       &l.sub_title,     &l.pricing,
                       &l.description,   &l.amenities,
                       &l.summary,       &l.hours,
                       &l.hours_info,    &l.monday,
                       &l.tuesday,       &l.wednesday,
                       &l.thursday,      &l.friday,
                       &l.saturday,      &l.sunday,
                       &l.external_urls, &l.photo_tags,
                       &l.menu_url,      &l.services,
                       &l.located_in,    &l.attributes,
                       &l.maps_url,      &l.place_id,
                       &l.data_cid,      &l.saved_image_name,
                       &l.sstatus}) {
        *text = fmt::format("{:.<40}", fmt::format("Field {} of place {} ", ++field, number));
    }
    return l;
}

}  // namespace quillbay::bench
