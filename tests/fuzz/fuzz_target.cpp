// Feeds arbitrary bytes to everything that reads what a page, a website, the web service or the driver sent. Nothing
// may crash or throw, and the few promises that safety rests on must hold. The first byte picks the reader.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/guard.h"
#include "base/numbers.h"
#include "base/url.h"
#include "enrichment/contact_details.h"
#include "enrichment/photo_names.h"
#include "export/worksheet_text.h"
#include "playwright/framing.h"
#include "playwright/script_value.h"
#include "scraper/address.h"
#include "scraper/clean_text.h"
#include "scraper/coordinates.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/card_text.h"
#include "scraper/facebook/page_text.h"
#include "scraper/linkedin/addresses.h"
#include "scraper/linkedin/card_text.h"
#include "scraper/linkedin/profile_text.h"
#include "scraper/linkedin/section_text.h"
#include "scraper/local/card_rules.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/hours_rules.h"
#include "scraper/local/paging_rules.h"
#include "scraper/maps/text_rules.h"
#include "scraper/prices.h"
#include "scraper/ratings.h"
#include "support/feedback_client.h"
#include "support/installer.h"
#include "support/updater.h"
#include "support/version_precedence.h"

namespace quillbay {
namespace {

/// For the readers that take two texts, the input is also cut at its first NUL.
struct Input {
    // Everything after the byte that picks the reader, NULs included.
    std::string all;
    std::string first;
    // Empty if the input has no NUL; first then equals all.
    std::string second;
};

// Aborts instead of throwing, so no handler can swallow a broken promise and the fuzzer records
// the input as a crash. Unlike assert, it also works in builds that define NDEBUG.
void require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

void text_and_numbers(const Input& in) {
    const auto text = sanitize_utf8(in.all);
    // Functions given in.all must repair invalid bytes themselves. Those given text start from
    // valid UTF-8 and must not cut a character in half.
    for (const auto& derived : {text, trim(text), to_lower(in.all), text_prefix(text, 5), clean_text(text).value_or(""),
                                join(split_lines(text), ""), worksheet_text(in.all)}) {
        require(is_valid_utf8(derived), "text stays valid UTF-8");
    }
    // The length is explicit because the fourth character is a NUL, which would otherwise end the
    // list.
    require(photo_file_name(1, text).find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos,
            "a photo's name is no path");
    // Where a result is ignored, here and below, the call only has to return without a crash or an
    // exception.
    parse_count(in.all);
    // NaN is not equal to itself, so this also demands that parse_real never returns it.
    if (const auto number = parse_real(in.all))
        require(parse_real(format_real(*number)) == number, "a real reads back");
}

void web_addresses(const Input& in) {
    resolve_url(in.first, in.second);
    const auto pairs = parse_query(split_url(in.all).query);
    // Compared with the repaired text, since invalid bytes cannot come back as they were.
    require(form_decode(form_encode(in.all)) == sanitize_utf8(in.all), "a form value reads back");
    // Compares pairs and not the query's text, because different spellings can parse to the same
    // pairs.
    require(parse_query(build_query(pairs)) == pairs, "a query reads back");
    if (const auto url = linkedin::clean_profile_url(in.all)) {
        require(is_within_domain(split_url(*url).host(), "linkedin.com"), "a profile is on LinkedIn");
    }
    if (const auto url = facebook::clean_page_url(in.all)) {
        require(split_url(*url).host() == "www.facebook.com", "a page is on Facebook");
    }
    linkedin::name_from_profile_url(in.all);
    linkedin::pagination_url_advanced(in.first, in.second);
    facebook::is_facebook_pages_search_url(in.all);
    maps::keyword_from_url(in.all);
    local::keyword_from_url(in.all);
    local::next_start_url(in.all);
    local::website_from_link(in.all);
    local::bump_image_size(in.all);
    local::enlarge_thumbnail(in.all);
    local::normalize_href(in.first, in.second);
    parse_lat_lng(in.all);
}

void place_texts(const Input& in) {
    split_address(in.all);
    find_rating(in.all);
    find_review_count(in.all);
    find_price(in.all);
    // The label is arbitrary text, so a level such as 0 or 6 must be turned down and not passed
    // on.
    if (const auto stars = maps::parse_star_label(in.all))
        require(stars->level >= 1 && stars->level <= 5, "star level");
    maps::parse_hours_row(in.all);
    local::rating_from_box_text(in.first, in.second);
    local::pricing_from_box_text(in.all);
    local::address_from_card_text(in.all);
    local::find_labelled_value({in.first}, in.second);
    local::name_matches(in.first, in.second);
    // Both calls fill the same week, so the table row meets whatever days the lines have already
    // added.
    local::WeeklyHours weekly;
    local::add_day_rows(weekly, split_lines(in.all));
    local::add_table_row(weekly, split(in.all, "\t"));
    Listing listing;
    read_contact_details(in.all, listing);
}

// The apply functions run in a row on one profile and one page, so later ones also meet fields
// that earlier ones have filled.
void profile_and_page_texts(const Input& in) {
    linkedin::parse_search_card_text(in.all);
    linkedin::entry_from_section(in.first, "About", in.second);
    // Experience is filled beforehand, so the functions below also work on a profile that is not
    // blank.
    LinkedInProfile profile{.experience = in.second};
    linkedin::apply_top_card_text(profile, in.first);
    linkedin::apply_company_fallbacks(profile, in.second);

    facebook::parse_card_text(in.all);
    // The same lines stand in for links, button labels, highlights and paragraphs, so one input
    // reaches all these paths.
    const auto lines = split_lines(in.all);
    const facebook::AboutTab tab{.text = in.all, .sections = {{in.first, in.second}}, .links = lines};
    FacebookPage page;
    facebook::apply_intro({.text = in.all, .button_labels = lines, .highlights = lines, .paragraphs = lines}, page);
    facebook::apply_contact(tab, page);
    facebook::apply_details(tab, page);
    facebook::apply_category(tab, page);
}

void service_answers(const Input& in) {
    format_update_message(read_version_status(in.all, "1.0.1").offer);
    rejection_message(400, in.all);
    // The arguments are swapped on purpose: the first version is newer exactly when the second
    // sorts before it. Equal versions must give false on both sides.
    require(is_newer(in.first, in.second) == std::is_lt(compare_versions(in.second, in.first)), "versions are ordered");
    // Slashes or dots in the name must not lead to another folder.
    require(installer_dest_path(sanitize_utf8(in.all)).parent_path() == installer_dest_path("").parent_path(),
            "an installer stays in its folder");
}

/// Here an error is the right answer to nonsense: it ends the connection, or fails the call.
void driver_messages(const Input& in) {
    // The input's size as four bytes, lowest first: 300 bytes give 2C 01 00 00. Two bytes carry
    // the size, so it is exact up to 65,535.
    const std::string length{static_cast<char>(in.all.size()), static_cast<char>(in.all.size() >> 8U), '\0', '\0'};
    // Without a head, the input's own first bytes are read as a length, which tests the framing.
    // With the right length in front, the input gets through as one message and tests what reads
    // its content.
    for (const auto& head : {std::string(), length}) {
        guarded([&] {
            // A fresh reader for each pass, so bytes left over from the first cannot shift the
            // second.
            playwright::MessageReader reader;
            reader.feed(head);
            reader.feed(in.all);
            while (const auto message = reader.next()) playwright::script_result(*message);
        });
    }
}

// The first byte modulo 6 is an index into this list: 8 picks place_texts. Reordering or adding
// readers changes which one a saved input reaches.
constexpr std::array READERS{text_and_numbers,       web_addresses,   place_texts,
                             profile_and_page_texts, service_answers, driver_messages};

}  // namespace
}  // namespace quillbay

// The entry point that libFuzzer looks up by its C name and calls for each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick a reader with.
    if (size == 0) return 0;
    const std::string all(data + 1, data + size);
    // Without a NUL, find returns npos, which min turns into the size. For "ab", NUL, "cd" the cut
    // is 2, and the second text starts at 3. The min below keeps that start within the text, since
    // substr throws beyond its end.
    const auto cut = std::min(all.find('\0'), all.size());
    quillbay::READERS[data[0] % quillbay::READERS.size()](
        {all, all.substr(0, cut), all.substr(std::min(cut + 1, all.size()))});
    return 0;
}
