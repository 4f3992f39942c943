/*
 * Two dialogs that ask for the pause between page visits. ask_profile_delay() offers presets and a
 * custom entry, while ask_facebook_delay() has only an entry and leaves its buttons and the Return
 * key to add_entry_form(). Both fill a local result from a callback while wait() blocks, and
 * return it empty when the user cancels.
 */
#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"
#include "model/delay_range.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

// The label is also the value of the radio button and the key by which the choice is found again,
// so no two presets may share one.
struct Preset {
    std::string_view label;
    std::string_view description;
    DelayRange range;
};

constexpr Preset RECOMMENDED{
    "Recommended (2 – 5 seconds)", "Optimal balance between speed and account safety (Recommended)", {2s, 5s}};
constexpr Preset FAST{
    "Fast (1 – 2 seconds)", "Faster scraping, best suited for small batches (< 30 profiles)", {1s, 2s}};
constexpr Preset SAFE{"Safe (4 – 8 seconds)", "Maximum safety with wider jitter, recommended for large runs", {4s, 8s}};

/// Its range stands in for a text that cannot be read.
constexpr Preset CUSTOM{"Custom range", "Specify custom delay in seconds or range (e.g. 3-6 or 4)", RECOMMENDED.range};

constexpr std::array PRESETS{RECOMMENDED, FAST, SAFE, CUSTOM};

constexpr Note ACCOUNT_TIP{
    .caption = "💡 Best Practice: Use a Dedicated Account",
    .text =
        "For frequent prospecting or high-volume scraping, we strongly recommend creating a new/secondary LinkedIn "
        "account rather than using your primary personal profile.",
    .caption_color = "#92400E",
    .text_color = "#78350F",
    .background = "#FFFBEB",
    .border = "#FDE68A"};

/// The presets, and below them the entry of the custom range, which is open only while that is chosen.
tk::Entry add_presets(const ModalDialog& dialog, const tk::StringVar& chosen) {
    // The buttons are kept because their command needs the entry, which is created after them to
    // stand below them.
    std::vector<tk::Radiobutton> buttons;
    buttons.reserve(PRESETS.size());
    for (const auto& preset : PRESETS) {
        buttons.push_back(
            add_choice(dialog, chosen, preset.label, preset.description, {.font_size = 9, .indent = 24, .spacing = 4}));
    }

    const auto row = add_row(dialog, {{"padx", {24, 0}}, {"pady", {6, 12}}});
    tk::Label(row, text_look(font(8)) + tk::Options{{"text", "Custom delay (seconds or min-max):"}})
        .pack({{"side", "left"}, {"padx", {0, 8}}});
    auto entry = tk::Entry(row, {{"font", font(9)}, {"width", 10}, {"bg", FIELD_BG}, {"relief", "solid"}, {"bd", 1}})
                     .pack({{"side", "left"}});
    // Filled in before on_choice() first runs, as Tk ignores insertions into a disabled entry.
    entry.append("2-5");

    // Captures copies, because the command is still in use after this function has returned.
    const auto on_choice = [chosen, entry] {
        const bool custom = chosen.get() == CUSTOM.label;
        entry.configure({{"state", custom ? "normal" : "disabled"}});
        if (custom) entry.focus_and_select();
    };
    for (const auto& button : buttons) button.configure({{"command", on_choice}});
    // Tk runs a button's command on a click, not for the initial value. This call sets the
    // matching state: with the recommended preset chosen, the entry starts disabled.
    on_choice();
    return entry;
}

}  // namespace

std::optional<DelayRange> ask_profile_delay(const tk::Window& parent) {
    std::optional<DelayRange> result;
    const tk::StringVar chosen(parent, RECOMMENDED.label);
    const ModalDialog dialog(parent, "Profile Crawl Pacing", {22, 18});

    add_heading(dialog, "Human-Like Browsing Pacing", 4);
    add_paragraph(dialog,
                  "Adding a randomized pause between opening profile tabs mimics natural human reading behavior and "
                  "helps protect your LinkedIn account from rate limits and automated security checkpoints.",
                  text_look(font(9), INK_SOFT), 420);
    add_note(dialog, ACCOUNT_TIP, 12);
    const auto custom_entry = add_presets(dialog, chosen);

    const auto on_continue = [&] {
        // Dereferenced without a test for the end, which holds as long as `chosen` has a label
        // from PRESETS: it starts with one, and the buttons are made from the same array.
        const auto& preset = *std::ranges::find(PRESETS, chosen.get(), &Preset::label);
        // The entry counts only for the custom choice. With the fast preset the result is 1 to 2
        // seconds, even though the entry still says "2-5".
        result = preset.label == CUSTOM.label ? parse_delay_range(custom_entry.get(), preset.range) : preset.range;
        dialog.close();
    };
    const auto buttons = add_row(dialog, {{"pady", {10, 0}}});
    primary_button(buttons, "Continue", on_continue, {{"padx", 18}, {"pady", 5}}).pack({{"side", "left"}});
    secondary_button(buttons, "Cancel", dialog.closer(), {{"padx", 12}, {"pady", 4}})
        .pack({{"side", "left"}, {"padx", {10, 0}}});

    dialog.on_return(on_continue);
    dialog.wait();
    return result;
}

std::optional<DelayRange> ask_facebook_delay(const tk::Window& parent) {
    std::optional<DelayRange> result;
    const ModalDialog dialog(parent, "Delay between pages", {20, 16});
    add_paragraph(dialog,
                  "Delay between visiting each page on Facebook. Enter any number, or for a random delay enter "
                  "minimum-maximum, for example 2-5 (random delay between 2 and 5 seconds).",
                  text_look(font(10)), 360);
    add_entry_form(dialog, "1-3", [&](const std::string& text) {
        // Only a blank text is refused, which keeps the dialog open. Any other text is accepted,
        // with 1 to 3 seconds as the fallback for one that cannot be read.
        if (trim(text).empty()) {
            tk::show_warning(dialog.top(), "Invalid delay", "Enter a number or a range such as 1-3.");
            return false;
        }
        result = parse_delay_range(text, {1s, 3s});
        return true;
    });
    dialog.wait();
    return result;
}

}  // namespace quillbay::gui
