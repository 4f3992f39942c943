#include "scraper/local/detail_rules.h"

#include <fmt/format.h>

#include <array>

#include "base/lists.h"
#include "base/url.h"
#include "scraper/clean_text.h"
#include "scraper/local/card_rules.h"
#include "scraper/prices.h"
#include "scraper/ratings.h"

namespace quillbay::local {
namespace {

constexpr std::size_t MAX_ROW_LENGTH = 280;
const Regex ISOLATES_AND_LINE_FEEDS_RE(R"([\u2066-\u2069\n])");
const Regex INVITATION_RE(R"(add website|suggest an edit|own this business\??)", IGNORE_CASE);

const Regex BEGINS_LIKE_RATING_RE(R"(^\d\.\d+\s*[·•(])");
const Regex STREET_WORD_RE(
    R"(\b(?:Jalan|Jln|Lorong|Street|Road|Avenue|Ave|Boulevard|Floor|Level|Suite|Unit|Tower|Plaza|Mall)\b)"
    R"(|\b(?:St|Rd)\.(?=[\w\s,]|$))",
    IGNORE_CASE);
const Regex STATE_RE("Kuala Lumpur|Wilayah|Selangor|Penang", IGNORE_CASE);
const Regex POSTCODE_RE(R"(\d{4})");
const Regex DIGIT_RE(R"(\d)");

const Regex PHONE_IN_ARIA_RE(R"(Call\s+(.+)$)", IGNORE_CASE);
const Regex PHONE_DIGITS_RE(R"(\d{3})");
const Regex GOOGLE_HOST_RE(R"((?:^|\.)google\.)");

const Regex BARE_COUNT_RE(R"(^\(?([\d,]+)\)?$)");
/// The parentheses of "(212) 555-0100" hold no count.
const Regex AREA_CODE_RE(R"(\)[\s-]*\d)");

constexpr std::array<std::string_view, 8> SERVICE_TOKENS{
    "Dine-in",       "Takeaway",        "Delivery",       "No delivery", "No-contact delivery",
    "Drive-through", "Curbside pickup", "Kerbside pickup"};

const Regex WIDTH_AND_HEIGHT_RE(R"(=w\d+-h\d+[^&]*$)", IGNORE_CASE);
const Regex SQUARE_SIZE_RE(R"(=s\d+-)");

/// Empty when the row does not end with the label.
std::string text_before_label(std::string_view row, std::string_view label) {
    const auto text = trim(ISOLATES_AND_LINE_FEEDS_RE.replace_all(row, ""));
    if (!text.ends_with(label) || text_length(text) > MAX_ROW_LENGTH) return "";
    return text.substr(0, text.size() - label.size());
}

std::optional<std::int64_t> review_count_in_line(std::string_view line) {
    if (contains_any(line, {"RM", "·"}) || AREA_CODE_RE.search(line)) return std::nullopt;
    const auto count = find_count(PAREN_REVIEW_COUNT_RE, line);
    return count ? count : find_count(BARE_COUNT_RE, line);
}

bool offers_service(std::string_view text, std::string_view service) {
    const Regex mention(fmt::format(R"((\bno[\s-]+)?\b{}\b)", Regex::escape(service)), IGNORE_CASE);
    return std::ranges::any_of(mention.search_all(text), [](const Match& match) { return match[1].empty(); });
}

}  // namespace

OptionalText find_labelled_value(const Texts& rows, std::string_view label) {
    for (const auto& row : rows) {
        auto value = clean_text(trim(text_before_label(row, label), " ·\t"));
        if (value && !contains(*value, "Suggest an edit") && !INVITATION_RE.full_match(*value)) return value;
    }
    return std::nullopt;
}

OptionalText find_labelled_value_warily(const Texts& rows, std::string_view label) {
    for (const auto& row : rows) {
        auto value = clean_text(text_before_label(row, label));
        if (value && !INVITATION_RE.search(*value)) return value;
    }
    return std::nullopt;
}

bool is_stale_value(const OptionalText& value, const OptionalText& previous) {
    return has_text(value) && has_text(previous) && to_lower(trim(*value)) == to_lower(trim(*previous));
}

bool looks_like_physical_address(const OptionalText& text) {
    const auto line = trim(text.value_or(""));
    if (text_length(line) < 10 || BEGINS_LIKE_RATING_RE.search(line)) return false;
    if (contains_any(line, {"Place location", "Place phone"})) return false;
    if (STREET_WORD_RE.search(line)) return true;

    const auto commas = std::ranges::count(line, ',');
    if (POSTCODE_RE.search(line) && (commas > 0 || STATE_RE.search(line))) return true;
    return commas >= 2 && DIGIT_RE.search(line);
}

OptionalText address_from_card_text(std::string_view text) {
    const auto lines = first_n(non_blank_lines(text), 6);
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (auto line = clean_text(lines[index]); looks_like_physical_address(line)) return line;
    }
    return std::nullopt;
}

std::optional<OptionalText> phone_from_label(std::string_view label) {
    const auto number = PHONE_IN_ARIA_RE.capture(label);
    if (!number) return std::nullopt;
    return std::optional<OptionalText>(std::in_place, clean_text(*number));
}

OptionalText phone_from_text(std::string_view text) {
    return PHONE_DIGITS_RE.search(text) ? clean_text(text) : std::nullopt;
}

bool is_business_website(std::string_view url) {
    const auto address = split_url(url);
    return address.is_web() && !GOOGLE_HOST_RE.search(address.host());
}

OptionalText website_from_link(std::string_view href) {
    const auto link = split_url(href);
    if (is_within_domain(link.host(), "google.com") && link.path == "/url") {
        auto target = query_value(link.query, "q");
        if (!target) target = query_value(link.query, "url");
        return target && split_url(*target).is_web() ? target : std::nullopt;
    }
    return is_business_website(href) && !contains(href, "/maps/") ? OptionalText(href) : std::nullopt;
}

bool is_place_specific_maps_url(std::string_view href) {
    return contains_any(href, {"ftid=", "/maps/place/", "query_place_id="});
}

std::string maps_url_from_place_id(std::string_view place_id) {
    auto id = trim(place_id);
    id.erase(0, id.find_first_not_of('/'));
    return fmt::format("{}/maps/search/?api=1&query_place_id={}", GOOGLE_ROOT, percent_encode(id));
}

RatingSummary rating_from_box_text(std::string_view text, std::string_view title) {
    const auto title_lines = non_blank_lines(title);
    RatingSummary summary;
    for (const auto& line : first_n(non_blank_lines(text), 10)) {
        if (!summary.rating && text_length(line) <= 4) summary.rating = find_rating(line);
        if (!summary.review_count && !is_one_of(line, title_lines)) summary.review_count = review_count_in_line(line);
    }
    return summary;
}

OptionalText pricing_from_box_text(std::string_view text) {
    for (const auto& line : first_n(non_blank_lines(text), 12)) {
        if (const auto price = find_price_range(line)) return clean_text(*price);
    }
    return std::nullopt;
}

OptionalText find_services(std::string_view text) {
    const auto cleaned = clean_text(text).value_or("");
    Texts offered;
    for (const auto service : SERVICE_TOKENS) {
        if (offers_service(cleaned, service)) offered.emplace_back(service);
    }
    return non_empty(join(offered, ", "));
}

std::string enlarge_thumbnail(std::string_view url) {
    if (!contains(url, "googleusercontent")) return std::string(url);
    auto enlarged = WIDTH_AND_HEIGHT_RE.replace_all(url, "=w800-h800-n-k-no");
    if (const auto square = SQUARE_SIZE_RE.search(enlarged)) {
        enlarged.replace(square->begin, square->end - square->begin, "=s800-");
    }
    return enlarged;
}

std::string bump_image_size(std::string_view url) {
    if (!contains(url, "googleusercontent")) return std::string(url);
    return SQUARE_SIZE_RE.replace_all(WIDTH_AND_HEIGHT_RE.replace_all(url, "=w800-h800-n-k-no"), "=s800-");
}

}  // namespace quillbay::local
