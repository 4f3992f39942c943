/*
 * Reads the sections of an open profile page into text. For each one, `get_section_items` finds
 * the heading, then the container around it or by id, expands the shortened texts, and only then
 * reads the items. If the list gives nothing, the whole container becomes one entry. The small
 * readers at the end choose the search words and how entries are joined, and `SECTIONS` ties each
 * of them to its field in the profile.
 */
#include "scraper/linkedin/sections.h"

#include <fmt/format.h>

#include "base/guard.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/section_text.h"

namespace quillbay::linkedin {
namespace {

constexpr std::string_view SEE_MORE_BUTTONS = "button.inline-show-more-text__button, button:has-text('see more')";
constexpr std::string_view ITEMS =
    "ul.pvs-list > li, div.pvs-list__outer-container > ul > li, li.artdeco-list__item, div.pvs-entity";
// Limits the clicks in one container, and so the time spent on a long section.
constexpr int MAX_EXPANSIONS = 5;

/// A section with less text than this may be little more than its heading.
constexpr std::size_t SHORT_SECTION_LENGTH = 40;

// The text is kept with the element because its lines must later be removed from the section's own
// text.
struct Heading {
    Locator element;
    std::string text;
};

std::optional<Heading> find_heading(const Page& page, std::string_view heading_word) {
    const auto headings = page.locator("h2");
    int index = 0;
    for (const auto& text : guarded([&] { return headings.all_inner_texts(); })) {
        // A prefix is enough, so "Skills (12)" is found by "Skills". `index` counts along with the
        // texts, which makes `nth(index)` the very heading whose text matched.
        if (to_lower(trim(text)).starts_with(to_lower(heading_word))) return Heading{headings.nth(index), text};
        ++index;
    }
    return std::nullopt;
}

/// The section around the heading, or else what the selector `otherwise` leads to from it.
Locator section_of(const Heading& heading, std::string_view otherwise) {
    // The alternative may match nothing either, so the result need not exist.
    const auto section = enclosing_section(heading.element);
    return section.exists() ? section : heading.element.locator(otherwise);
}

std::optional<Locator> find_container(const Page& page, const std::optional<Heading>& heading,
                                      std::string_view anchor_id) {
    // A container found through the heading is returned without a test that it exists. The ids are
    // tried when there is no heading or when looking around it fails.
    if (heading) {
        if (auto section = guarded([&] { return std::optional(section_of(*heading, "xpath=ancestor::div[1]")); }))
            return section;
    }
    for (const auto* pattern : {"section:has(#{})", "section#{}", "div#{}"}) {
        // The first pattern comes out as "section:has(#about)": the id may sit on an element
        // inside the section and not on the section itself.
        const auto section = page.locator(fmt::format(fmt::runtime(pattern), anchor_id)).first();
        if (guarded([&] { return section.exists(); })) return section;
    }
    return std::nullopt;
}

void expand_texts(const Locator& container) {
    auto buttons = first_matches(container.locator(SEE_MORE_BUTTONS), MAX_EXPANSIONS);
    // The last one first: a button goes away once it is clicked, which would renumber those after it.
    std::ranges::reverse(buttons);
    for (const auto& button : buttons) {
        // Guarded one by one, so a button that is hidden or fails to click does not keep the
        // others closed.
        guarded([&] {
            if (!button.is_visible()) return;
            button.click();
            pause_for(0.2s);
        });
    }
}

std::string read_whole_section(const Locator& container, const std::optional<Heading>& heading,
                               std::string_view heading_word) {
    if (!container.exists()) return "";
    auto text = trim(container.inner_text());
    // A container that holds just "Languages" has 9 characters, below the limit of 40, so up to
    // four elements after the heading are read as well. Lines already present are not repeated.
    if (heading && text_length(text) < SHORT_SECTION_LENGTH) {
        const auto siblings = heading->element.locator("xpath=following-sibling::*[position()<=4]");
        text = with_missing_lines(text, siblings.all_inner_texts());
    }
    return entry_from_section(text, heading_word, heading ? heading->text : "");
}

/// One entry for each item of the section's list; without a list, its whole text as one entry.
Texts get_section_items(const Page& page, std::string_view anchor_id, std::string_view heading_word) {
    const auto heading = find_heading(page, heading_word);
    const auto container = find_container(page, heading, anchor_id);
    if (!container) return {};
    // Must come before any text is read, or the entries would hold the shortened versions.
    expand_texts(*container);

    Texts entries;
    for (const auto& item : container->locator(ITEMS).all_inner_texts()) entries.push_back(entry_from_item(item));
    // An item made up of buttons leaves an empty entry. Removing those lets a list without real
    // content fall through to the whole text.
    std::erase(entries, "");
    if (!entries.empty()) return entries;
    // An empty text is filtered out here, so callers can rely on an empty result to mean that
    // nothing was found.
    return trimmed_non_empty({guarded([&] { return read_whole_section(*container, heading, heading_word); })});
}

std::string read_about(const Page& page) {
    if (const auto entries = get_section_items(page, "about", "About"); !entries.empty()) return entries.front();
    // The second attempt starts from the heading's parent when no section encloses it, whereas
    // `find_container` starts from the nearest div.
    const auto heading = find_heading(page, "About");
    if (!heading) return "";
    return guarded(
        [&] { return entry_from_section(first_text(section_of(*heading, "xpath=..")), "About", heading->text); });
}

std::string read_experience(const Page& page) {
    // A blank line separates the entries, since one entry can itself run over several lines.
    return join(get_section_items(page, "experience", "Experience"), "\n\n");
}

std::string read_education(const Page& page) {
    return join(get_section_items(page, "education", "Education"), "\n\n");
}

std::string read_certifications(const Page& page) {
    auto entries = get_section_items(page, "licenses_and_certifications", "Licenses & certifications");
    // The shorter heading and id are tried only when the first pair gives no entry, so the same
    // certificates are not listed twice.
    if (entries.empty()) entries = get_section_items(page, "certifications", "Certifications");
    return join(entries, "\n\n");
}

std::string read_skills(const Page& page) {
    return join(get_section_items(page, "skills", "Skills"), "\n");
}

std::string read_languages(const Page& page) {
    return join(get_section_items(page, "languages", "Languages"), "\n");
}

}  // namespace

// The size is part of the declaration in the header, so a further section means changing both.
const std::array<Section, 6> SECTIONS{{
    {"About", &LinkedInProfile::about, read_about},
    {"Experience", &LinkedInProfile::experience, read_experience},
    {"Education", &LinkedInProfile::education, read_education},
    {"Licenses_Certifications", &LinkedInProfile::licenses_certifications, read_certifications},
    {"Skills", &LinkedInProfile::skills, read_skills},
    {"Languages", &LinkedInProfile::languages, read_languages},
}};

}  // namespace quillbay::linkedin
