#include "scraper/facebook/page_text.h"

#include "base/regex.h"
#include "scraper/facebook/addresses.h"

namespace quillbay::facebook {
namespace {

constexpr std::string_view INSTAGRAM_DOMAIN = "instagram.com";

/// Keeps a match from starting in the middle of a number.
const std::string NUMBER_START = "(?<![0-9])(?<![0-9][.,])";
const std::string RATING = NUMBER_START + R"([0-9]+(?:\.[0-9]+)?)";
const std::string REVIEW_COUNT = "[0-9](?:[0-9,]*[0-9])?";

/// A count such as "1,234" or "1.2K", with `word` after it on the same line.
Regex count_before(const std::string& word) {
    return Regex(NUMBER_START + R"(([0-9](?:[0-9.,]*[0-9])?[KM]?)\h+)" + word + R"(\b)", IGNORE_CASE);
}

const Regex FOLLOWERS = count_before("followers?");
const Regex LIKES = count_before("likes?");
const Regex CHECK_INS = count_before("check[- ]?ins?");

// An intro is full of numbers, so one is a rating only in front of its reviews. Under a Rating heading any one is.
const std::string INTRO_REVIEWS = R"(\s*\(()" + REVIEW_COUNT + R"()\s*reviews?\))";
const Regex INTRO_RATING("(?|(not yet rated)(?:" + INTRO_REVIEWS + ")?|(" + RATING + ")" + INTRO_REVIEWS + ")",
                         IGNORE_CASE);
const Regex SECTION_RATING("(not yet rated|" + RATING + R"()(?:\s*\(()" + REVIEW_COUNT + R"(\s*reviews?)\))?)",
                           IGNORE_CASE);

const Regex ACTION_LABEL("^(?:(?:message|follow|search|like|share|more)(?: |$)|new$)", IGNORE_CASE);
// A phone number is at least six digits and the marks that group them, and nothing else: an address may begin with
// a house number.
const Regex PHONE_ITEM(R"((?=(?:[^0-9]*+[0-9]){6})[+0-9(][0-9\s\-().*]*)");
const Regex HOURS_ITEM("always open|open now|closes|opens", IGNORE_CASE);
const Regex HEADER_WORDS("follow|message", IGNORE_CASE);

const Regex EMAIL(R"((?<![A-Z0-9._%+\-])([A-Z0-9._%+\-]+@[A-Z0-9.\-]+\.[A-Z]{2,}))", IGNORE_CASE);
const Regex MAILTO_LINK("^mailto:([^?]*)");
const Regex TEL_LINK("^tel:(.*)");
const Regex WEB_LINK("^https?:", IGNORE_CASE);

// "Created" on its own is also a word of ordinary prose.
const Regex PAGE_CREATED(R"(\bpage created\s*+[:\-]?+\s*+([^\n]+))", IGNORE_CASE);
const Regex BARE_CREATED(R"((?m)^\h*created\b\s*+[:\-]?+\s*+([^\n0-9]*[0-9][^\n]*))", IGNORE_CASE);
const Regex RATING_HEADING(R"(\brating)");  // Not "Operating hours".

/// The page's name is the label of the first button that is not one of the usual actions.
OptionalText find_name(const Texts& button_labels) {
    for (const auto& label : button_labels) {
        if (auto name = first_line(label); !name.empty() && !ACTION_LABEL.search(name)) return name;
    }
    return std::nullopt;
}

OptionalText find_description(const Texts& paragraphs, const OptionalText& name) {
    for (const auto& paragraph : paragraphs) {
        if (paragraph != name && !HEADER_WORDS.search(paragraph)) return first_line(paragraph);
    }
    return std::nullopt;
}

void apply_highlights(const Texts& items, FacebookPage& record) {
    for (const auto& item : items) {
        if (auto number = trim(item); PHONE_ITEM.full_match(number)) {
            record.phone = std::move(number);
        } else if (HOURS_ITEM.search(item)) {
            record.hours = item;
        } else {
            fill_if_empty(record.category, first_line(item));
        }
    }
}

/// The first line of a section apart from its heading.
std::string value_of(const AboutTab::Section& section) {
    auto rest = section.body;
    if (const auto start = rest.find(section.heading); start != std::string::npos) {
        rest.erase(start, section.heading.size());
    }
    return first_line(rest);
}

bool is_outside_link(std::string_view link) {
    return WEB_LINK.search(link) && !contains_any(to_lower(link), SITE_DOMAINS);
}

/// None for the caption of a neighbouring entry, which stands first where the entries share one block.
OptionalText clean_website(const std::string& url) {
    if (is_one_of(to_lower(url), {"phone", "website", "messenger", "email"})) return std::nullopt;
    return url;
}

OptionalText find_creation_date(std::string_view text) {
    auto date = PAGE_CREATED.capture(text);
    if (!date) date = BARE_CREATED.capture(text);
    return non_empty(trim(date.value_or("")));
}

}  // namespace

void apply_intro(const Intro& intro, FacebookPage& record) {
    const auto name = find_name(intro.button_labels);
    replace_if_found(record.name, name);
    replace_if_found(record.followers, FOLLOWERS.capture(intro.text));
    replace_if_found(record.likes, LIKES.capture(intro.text));
    replace_if_found(record.location, intro.map_link);
    fill_if_empty(record.about, find_description(intro.paragraphs, name));
    apply_highlights(intro.highlights, record);
    if (const auto rating = INTRO_RATING.search(intro.text)) {
        record.rating = (*rating)[1];
        if (const auto& count = (*rating)[2]; !count.empty()) record.reviews = count + " reviews";
    }
}

void apply_contact(const AboutTab& tab, FacebookPage& record) {
    auto email = EMAIL.capture(tab.text);
    OptionalText website;
    for (const auto& section : tab.sections) {
        const auto label = to_lower(section.heading);
        if (label == "phone") fill_if_empty(record.phone, value_of(section));
        if (label == "email") fill_if_empty(email, value_of(section));
        if (label == "website" || label == "websites") replace_if_found(website, value_of(section));
    }
    for (const auto& link : tab.links) {
        fill_if_empty(email, MAILTO_LINK.capture(link));
        fill_if_empty(record.phone, TEL_LINK.capture(link));
        if (contains(to_lower(link), INSTAGRAM_DOMAIN)) record.instagram = link;
        if (is_outside_link(link)) fill_if_empty(website, link);
    }
    replace_if_found(record.email, email);
    if (website) record.website = clean_website(*website);
}

void apply_details(const AboutTab& tab, FacebookPage& record) {
    std::string location;
    std::string hours;
    std::string additional_information;
    for (const auto& section : tab.sections) {
        const auto label = to_lower(section.heading);
        if (const auto rating = RATING_HEADING.search(label) ? SECTION_RATING.search(section.body) : std::nullopt) {
            record.rating = (*rating)[1];
            replace_if_found(record.reviews, (*rating)[2]);
        }
        if (label == "address" || label == "location") location = value_of(section);
        if (label == "hours") hours = value_of(section);
        if (contains(label, "additional")) additional_information = value_of(section);
    }
    replace_if_found(record.location, location.empty() ? tab.map_link : location);
    replace_if_found(record.hours, hours);
    replace_if_found(record.additional_information, additional_information);
    replace_if_found(record.page_created, find_creation_date(tab.text));
    replace_if_found(record.checked_ins, CHECK_INS.capture(tab.text));
}

void apply_category(const AboutTab& tab, FacebookPage& record) {
    const auto section = std::ranges::find_if(
        tab.sections, [](const AboutTab::Section& each) { return contains(to_lower(each.heading), "category"); });
    if (section == tab.sections.end()) return;
    // The heading may say more than "Category", as in "Page category"; none of it is the page's category.
    const auto category = value_of(*section);
    if (to_lower(category) != "category") replace_if_found(record.category, category);
}

}  // namespace quillbay::facebook
