/*
 * Sorts the unlabelled lines of a profile's top card into fields, by wording and by the order in
 * which they arrive. `apply_top_card_text` feeds the lines to a `TopCardReader`, which writes
 * straight into the caller's profile: page controls go first, then the counts, then degree
 * markers, and what is left is tried as part of the identity. `apply_company_fallbacks` belongs
 * after the title and the experience are filled, since it derives a company from them. Both clear
 * a company that looks like a place before they fill it.
 */
#include "scraper/linkedin/profile_text.h"

#include "base/lists.h"
#include "base/regex.h"

namespace quillbay::linkedin {
namespace {

constexpr std::size_t MAX_LINES = 50;
constexpr std::size_t MAX_NAME_LENGTH = 79;

// Compared with the whole line in lower case, so entries must be lower case and complete. "About"
// is skipped, while a headline that merely contains the word is kept.
constexpr std::array CHROME_HEADINGS{"0 notifications",
                                     "about",
                                     "activity",
                                     "ad options",
                                     "certifications",
                                     "education",
                                     "experience",
                                     "featured",
                                     "interests",
                                     "languages",
                                     "licenses & certifications",
                                     "licenses and certifications",
                                     "people you may know",
                                     "skills",
                                     "you might like"};
constexpr std::array SKIP_LINES{"more",
                                "message",
                                "contact info",
                                "connect",
                                "open to work",
                                "pending",
                                "show details",
                                "follow",
                                "connections",
                                "connection",
                                "·",
                                "•"};

// The group leaves the word out here but takes it in below: "500+ connections" gives "500+", and
// "1,200 followers" gives "1,200 followers".
const Regex CONN_RE(R"((\d[\d,]*\+?)\s*connections?)", IGNORE_CASE);
const Regex FOL_RE(R"((\d[\d,]*\+?\s*followers?))", IGNORE_CASE);
// Covers "· 2nd" as well as a bare "2nd", so that neither is taken for a name or a title.
const Regex DEGREE_LINE_RE(R"([·•]\s*\d|\d(st|nd|rd|th)\s*$)", IGNORE_CASE);
// The first "in" counts and the rest of the line is taken: "Lead in Data in Acme" gives "Data in
// Acme".
const Regex HEADLINE_COMPANY_RE(R"(\s+in\s+(.+)$)", IGNORE_CASE);
// A comma alone is enough. The words must stand by themselves: "Kansas City" matches, "Capacity"
// does not.
const Regex PLACE_RE(R"(,|\b(malaysia|area|greater|city|province|region)\b)", IGNORE_CASE);
/// What follows the dot in "Jan 2020 - Present · 4 yrs 2 mos", and in "Full-time · 5 yrs" above a company's roles.
const Regex DURATION_RE(R"(^\s*\d+\s*(yrs?|mos?)\b)", IGNORE_CASE);

constexpr std::string_view MIDDLE_DOT = "·";

std::string unless_place(std::string company) {
    if (looks_like_place(company)) company.clear();
    return company;
}

/// "Acme" for "Acme · Full-time", but nothing for "Leeds, England · On-site".
std::string company_before(std::string_view separator, std::string_view line) {
    // Just the part before the first separator is tested, so a place further along does no harm:
    // "Acme · Leeds, England" still gives "Acme".
    return unless_place(trim(split(line, separator).front()));
}

/// "Acme Corp" for the line "Acme Corp · Full-time" of an experience; nothing for the line of a period of time.
std::string employer_in(std::string_view line) {
    // The first dot decides. In "Acme · Full-time · 5 yrs" the text after it starts with no
    // duration, so "Acme" is returned. The dot is more than one byte in UTF-8, hence the use of
    // its size below.
    const auto dot = line.find(MIDDLE_DOT);
    if (dot == std::string_view::npos || DURATION_RE.match(line.substr(dot + MIDDLE_DOT.size()))) return "";
    return company_before(MIDDLE_DOT, line);
}

bool can_be_company(std::string_view line) {
    const auto length = text_length(line);
    // The stem "universit" covers both "university" and "universities". Schools are refused
    // because a bare line in the top card may name one.
    return length >= 2 && length <= MAX_NAME_LENGTH && !contains_any(to_lower(line), {"universit", "college"});
}

/// Takes the top card's lines one by one.
class TopCardReader {
public:
    // Keeps a reference, so the profile must outlive the reader.
    explicit TopCardReader(LinkedInProfile& profile) : profile_(profile) {}

    void read(const std::string& line) {
        const auto low = to_lower(line);
        if (is_one_of(low, SKIP_LINES) || is_one_of(low, CHROME_HEADINGS)) return;
        // Counts are tested before the identity, or "500+ connections" could end up as the name.
        // On a line that holds both counts, the connections win and the followers are not read.
        if (auto connections = CONN_RE.capture(line)) {
            profile_.connections = std::move(connections);
        } else if (auto followers = FOL_RE.capture(line)) {
            profile_.followers = std::move(followers);
        } else if (!DEGREE_LINE_RE.match(line)) {
            read_identity(line);
        }
    }

private:
    void read_identity(const std::string& line) {
        // The order of these tests matters. A dotted line is never a name, the first short plain
        // line is the name even if it has a comma, and places are sorted out before the title so
        // that a location is not taken for the headline.
        if (contains(line, " · ")) {
            fill_if_empty(profile_.company, company_before(" · ", line));
        } else if (!has_text(profile_.name) && text_length(line) <= MAX_NAME_LENGTH) {
            profile_.name = line;
        } else if (line == profile_.name) {
            return;
        } else if (looks_like_place(line)) {
            fill_if_empty(profile_.location, line);
        } else if (!picked_title_) {
            // Set even if the profile already had a title. The headline is used up either way and
            // cannot reach the company test below when it is met for the first time.
            picked_title_ = true;
            fill_if_empty(profile_.title, line);
            fill_if_empty(profile_.company, company_from_headline(line));
        } else if (can_be_company(line)) {
            fill_if_empty(profile_.company, line);
        }
    }

    LinkedInProfile& profile_;
    bool picked_title_ = false;
};

}  // namespace

bool looks_like_place(std::string_view line) {
    return !contains(to_lower(line), "contact info") && PLACE_RE.search(line);
}

std::string company_from_headline(std::string_view title) {
    // "@" takes precedence over "in", and the last one counts: "CTO @ Acme @ Beta" gives "Beta".
    if (contains(title, "@")) return trim(split(title, "@").back());
    return trim(HEADLINE_COMPANY_RE.capture(title).value_or(""), " .");
}

bool is_name_heading(std::string_view heading) {
    return !heading.empty() && text_length(heading) <= MAX_NAME_LENGTH &&
           !is_one_of(to_lower(heading), CHROME_HEADINGS);
}

void apply_top_card_text(LinkedInProfile& profile, std::string_view raw) {
    // Empty text leaves the profile untouched, even a company that looks like a place.
    if (raw.empty()) return;
    profile.company = unless_place(profile.company.value_or(""));
    TopCardReader reader(profile);
    for (const auto& line : first_n(non_blank_lines(raw), MAX_LINES)) reader.read(line);
}

void apply_company_fallbacks(LinkedInProfile& profile, std::string_view company_snippet) {
    profile.company = unless_place(profile.company.value_or(""));
    fill_if_empty(profile.company, company_from_headline(profile.title.value_or("")));
    fill_if_empty(profile.company, unless_place(trim(company_snippet)));
    // Goes through every line, but the first employer found stays, because a filled company is not
    // replaced.
    for (const auto& line : split(profile.experience.value_or(""), "\n")) {
        fill_if_empty(profile.company, employer_in(line));
    }
}

}  // namespace quillbay::linkedin
