/*
 * Asks for the number of records in an entry form and checks the answer before the form may close.
 * The form hands each text to `checked_limit`, which shows its own boxes and gives none for an
 * answer that does not stand. The outcome of the last attempt is what the caller gets.
 */
#include <fmt/format.h>

#include "base/numbers.h"
#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

/// None, after a box, for a text that the user has to correct.
std::optional<std::size_t> checked_limit(const tk::Window& dialog, std::string_view text,
                                         std::optional<std::size_t> warn_above) {
    // A text that is no number counts as 0, so "abc", "0" and "-5" all end in the same warning.
    const auto number = parse_integer(text).value_or(0);
    if (number < 1) {
        tk::show_warning(dialog, "Invalid number", "Enter a positive whole number.");
        return std::nullopt;
    }
    // The cast needs the check above: a negative number would wrap to a huge unsigned one.
    const auto limit = static_cast<std::size_t>(number);
    // The bound itself passes: with 200 as the bound, 200 is accepted at once and 201 brings up
    // the question.
    if (!warn_above || limit <= *warn_above) return limit;

    const auto question = fmt::format(
        "You entered {}, which is above the recommended {} per run.\n\n"
        "Higher values often find nothing more and may waste time or trigger limits.\n\nContinue anyway?",
        limit, *warn_above);
    return tk::ask_ok_cancel(dialog, "High record limit", question) ? std::optional(limit) : std::nullopt;
}

}  // namespace

std::optional<std::size_t> ask_record_limit(const tk::Window& parent, const LimitQuestion& question) {
    std::optional<std::size_t> result;
    const ModalDialog dialog(parent, question.title, {20, 16});
    add_paragraph(dialog, question.prompt, text_look(font(10)), 340);
    if (question.warn_above) {
        add_paragraph(dialog,
                      fmt::format("Warning: values above {} per run are not recommended.", *question.warn_above),
                      text_look(font(9), COPPER), 340);
    }
    // False keeps the form open for another try. A rejected attempt also resets `result` to none,
    // so Cancel after it gives no limit.
    add_entry_form(dialog, std::to_string(question.proposed), [&](const std::string& text) {
        result = checked_limit(dialog.top(), text, question.warn_above);
        return result.has_value();
    });
    dialog.wait();
    return result;
}

}  // namespace quillbay::gui
