/*
 * Appends entries to a Tk text widget and colours them by their wording. The constructor gives
 * each tag its colours, add() lets tag_for() choose one of them or none, and add_record() turns a
 * record into a block of text that takes the same path through add().
 */
#include "gui/activity_log.h"

#include <fmt/format.h>

#include "gui/look.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view COMPLETE_TAG = "complete_tag";
constexpr std::string_view ERROR_TAG = "error_tag";

std::string_view tag_for(std::string_view entry) {
    if (entry.starts_with("ERROR: ")) return ERROR_TAG;  // Even one that tells of ERR_INCOMPLETE_CHUNKED_ENCODING.
    const auto lower = to_lower(entry);
    // Tested before "error", so that an entry with both words, such as "Completed with 2 errors",
    // gets the colours of a complete one.
    if (contains(lower, "complete")) return COMPLETE_TAG;
    return contains(lower, "error") ? ERROR_TAG : "";
}

// A missing field leaves its label in place with nothing after it, so each block of a kind has the
// same lines.
std::string summary_of(const Listing& place) {
    return fmt::format("--------------\nKeyword: {}\nName: {}\nFull Address: {}", place.keyword.value_or(""),
                       place.name.value_or(""), place.full_address.value_or(""));
}

std::string summary_of(const LinkedInProfile& person) {
    return fmt::format("------------\nName: {}\nTitle: {}\nLocation: {}\nCompany: {}", person.name.value_or(""),
                       person.title.value_or(""), person.location.value_or(""), person.company.value_or(""));
}

std::string summary_of(const FacebookPage& page) {
    return fmt::format("------------\nTitle: {}\nCategory: {}\nLocation: {}\nURL: {}", page.name.value_or(""),
                       page.category.value_or(""), page.location.value_or(""), page.page_url.value_or(""));
}

tk::Text add_text(const tk::Frame& pane) {
    const auto frame = tk::Frame(pane, {{"bg", SURFACE}}).pack({{"fill", "x"}, {"padx", 16}, {"pady", {0, 14}}});
    tk::Label(frame, text_look(bold_font(8)) + tk::Options{{"text", "Activity"}})
        .pack({{"anchor", "w"}, {"pady", {0, 4}}});
    const tk::Options own{{"height", 5},      {"wrap", "word"}, {"state", "disabled"},
                          {"relief", "flat"}, {"padx", 8},      {"pady", 6}};
    return tk::Text(frame, text_look(font(9), INK, FIELD_BG) + own).pack({{"fill", "x"}});
}

}  // namespace

ActivityLog::ActivityLog(const tk::Frame& pane) : text_(add_text(pane)) {
    const tk::Options highlighted{{"foreground", WHITE}, {"font", bold_font(9)}};
    text_.configure_tag(COMPLETE_TAG, highlighted + tk::Options{{"background", SAGE}});
    text_.configure_tag(ERROR_TAG, highlighted + tk::Options{{"background", ERROR_BG}});
}

void ActivityLog::add(std::string_view entry) const {
    text_.append(std::string(entry) + '\n', tag_for(entry));
    text_.call({"see", "end"});
}

void ActivityLog::add_record(const Record& record, std::size_t number) const {
    // The overload of summary_of() is picked at compile time for each alternative of Record, so a
    // new kind of record needs its own overload above.
    add(fmt::format("Record #{} {}", number, std::visit([](const auto& lead) { return summary_of(lead); }, record)));
}

}  // namespace quillbay::gui
