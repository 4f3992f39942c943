/*
 * Asks a yes-or-no question and blocks until it is answered or dismissed. A button stores its
 * answer and closes the dialog, which ends wait(). Escape and the window's close button only close
 * it, so the result stays empty and the caller can tell a dismissal from "No".
 */
#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"

namespace quillbay::gui {
namespace {

constexpr Note SPEED_NOTE{
    .caption = "\u2139\uFE0F  Speed Note:",
    .text =
        "Opening the contact popup requires a short extra pause per profile. Choose 'No' if you only need names, "
        "titles, companies, and work history at faster speed.",
    .caption_color = "#374151",
    .text_color = INK_SOFT,
    .background = "#F3F4F6",
    .border = "#E5E7EB"};

}  // namespace

std::optional<bool> ask_contact_info(const tk::Window& parent) {
    std::optional<bool> result;
    const ModalDialog dialog(parent, "Contact Information Extraction", {22, 18});
    // Makes the command for one answer. It copies `extract`, a parameter that is gone when the
    // button is pressed, but refers to the result and the dialog, which live until wait() has
    // returned.
    const auto answer = [&](bool extract) {
        return [&result, &dialog, extract] {
            result = extract;
            dialog.close();
        };
    };

    add_heading(dialog, "Extract Contact Information?", 6);
    add_paragraph(dialog,
                  "Would you like Quillbay to open the 'Contact info' popup on each profile to extract available "
                  "email addresses, phone numbers, websites, address, and connected date?",
                  text_look(font(9), INK_SOFT), 420);
    add_note(dialog, SPEED_NOTE, 14);
    const auto buttons = add_row(dialog, {{"pady", {6, 0}}});
    primary_button(buttons, "Yes, Extract Contact Info", answer(true), {{"font", bold_font(9)}, {"pady", 5}})
        .pack({{"side", "left"}});
    secondary_button(buttons, "No, Skip (Faster)", answer(false), {{"padx", 12}, {"pady", 4}})
        .pack({{"side", "left"}, {"padx", {10, 0}}});

    dialog.on_return(answer(true));
    dialog.wait();
    return result;
}

}  // namespace quillbay::gui
