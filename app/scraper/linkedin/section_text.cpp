/*
 * Strips buttons and headings from section text line by line. Tests see a line in lower case, but
 * the lines that stay keep their own spelling. For a section without a list, `with_missing_lines`
 * can first add text from around it, and `entry_from_section` then cleans the whole.
 */
#include "scraper/linkedin/section_text.h"

namespace quillbay::linkedin {
namespace {

/// `is_dropped` gets each line in lower case.
template <class Test>
std::string without_lines(std::string_view text, Test is_dropped) {
    auto lines = non_blank_lines(text);
    std::erase_if(lines, [&](const std::string& line) { return is_dropped(to_lower(line)); });
    return join(lines, "\n");
}

}  // namespace

std::string entry_from_item(std::string_view item_text) {
    return without_lines(item_text, [](std::string_view line) {
        // Buttons must match the whole line: "Skills:" alone goes, "Skills: welding" stays.
        return line.starts_with("·") || is_one_of(line, {"skills:", "see more", "show all", "show credential"});
    });
}

std::string entry_from_section(std::string_view section_text, std::string_view heading_word, std::string_view heading) {
    const auto word = to_lower(heading_word);
    const auto heading_lines = non_blank_lines(to_lower(heading));
    return without_lines(section_text, [&](std::string_view line) {
        // With the word "skills", "Skills" and "Show all 12 skills" are dropped but "Soft skills
        // training" is kept, unless it is a line of the heading itself.
        if (!contains(line, word)) return is_one_of(line, {"show all", "see more", "show less"});
        return line == word || is_one_of(line, heading_lines) || line.starts_with("show all");
    });
}

std::string with_missing_lines(std::string_view section_text, const Texts& other_texts) {
    Texts lines{std::string(section_text)};
    for (auto& line : non_blank_lines(join(other_texts, "\n"))) {
        // Compared with the section's text alone, as a substring, so a line that is part of a
        // longer one there is not added again.
        if (!contains(section_text, line)) lines.push_back(std::move(line));
    }
    return join(lines, "\n");
}

}  // namespace quillbay::linkedin
