/*
 * Lets the user choose the fields to extract for one mode. The settings' selected ids decide which
 * check buttons start out checked, and Save reads the checked ids back and applies them together
 * with the remember choice. Buttons and code share Tk variables, so a click has already changed
 * the variable when a command runs. The settings stay untouched until Save; any other way of
 * closing the dialog returns false.
 */
#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

/// A white area with a scroll bar. Returns the frame that scrolls in it.
tk::Frame add_scrolled_frame(const ModalDialog& dialog) {
    const auto border = add_row(dialog, {{"fill", "both"}, {"expand", true}});
    border.configure({{"bg", WHITE}, {"highlightthickness", 1}, {"highlightbackground", "#C9C4BA"}});
    const auto canvas = tk::Canvas(border, {{"bg", WHITE}, {"highlightthickness", 0}, {"height", 280}})
                            .pack({{"side", "left"}, {"fill", "both"}, {"expand", true}});
    tk::ttk::Scrollbar(border, {{"orient", "vertical"}}).attach(canvas).pack({{"side", "right"}, {"fill", "y"}});

    tk::Frame inner(canvas, {{"bg", WHITE}});
    // A canvas scrolls only its own items, not widgets packed into it, so the frame is embedded as
    // a window item with its top left corner at the origin.
    canvas.call({"create", "window", 0, 0}, {{"window", inner}, {"anchor", "nw"}});
    // The frame grows as check buttons are packed into it, and each change of size raises this
    // event. Without the update the scroll region would not cover the lower items.
    inner.bind("<Configure>", [canvas] { canvas.configure({{"scrollregion", canvas.call({"bbox", "all"})}}); });
    return inner;
}

/// A check button for each item of the mode's catalogue, and one for all of them.
class FieldList {
public:
    FieldList(const ModalDialog& dialog, Mode mode, const Texts& selected_ids) : all_checked_(dialog.top()) {
        const auto list = add_scrolled_frame(dialog);
        const auto required_ids = required_field_ids_for_mode(mode);
        for (const auto& item : items_for_mode(mode)) {
            const bool required = is_one_of(item.id, required_ids);
            fields_.push_back({item.id, required, tk::BooleanVar(list, is_one_of(item.id, selected_ids))});
            // The command holds `this`, so the list must neither move nor be destroyed while the
            // dialog is open. customize_fields() keeps it as a local until wait() has returned.
            const tk::Options own{{"text", required ? item.label + " (required)" : item.label},
                                  {"variable", fields_.back().checked},
                                  {"state", required ? "disabled" : "normal"},
                                  {"anchor", "w"},
                                  {"command", [this] { update_all_checked(); }}};
            tk::Checkbutton(list, choice_look(font(9), WHITE) + own).pack({{"fill", "x"}, {"padx", 8}, {"pady", 1}});
        }
        // Comes after the loop, because it compares the checked fields with the complete list.
        update_all_checked();

        const tk::Options own{
            {"text", "Check/Uncheck All"}, {"variable", all_checked_}, {"command", [this] { toggle_all(); }}};
        tk::Checkbutton(dialog.body(), choice_look(font(9)) + own).pack({{"anchor", "w"}, {"pady", {10, 8}}});
        if (!required_ids.empty()) {
            add_paragraph(dialog, "Name is always included in exports and cannot be unchecked.",
                          text_look(font(8), "#666666"), 400, 4);
        }
    }

    // The ids come in the order of the catalogue, not in the order in which they were checked.
    Texts checked_ids() const {
        Texts ids;
        for (const auto& field : fields_) {
            if (field.checked.get()) ids.push_back(field.id);
        }
        return ids;
    }

private:
    struct Field {
        std::string id;
        bool required;
        tk::BooleanVar checked;
    };

    // The box is checked only while every field is: with 10 fields, unchecking one leaves 9 ids
    // against 10 and clears it.
    void update_all_checked() const { all_checked_.set(checked_ids().size() == fields_.size()); }

    // Tk has switched all_checked_ before this runs, so its new value is the one to spread.
    // Required fields stay checked either way: with 1 required field among 10, unchecking all
    // leaves 1.
    void toggle_all() const {
        for (const auto& field : fields_) field.checked.set(field.required || all_checked_.get());
    }

    std::vector<Field> fields_;
    tk::BooleanVar all_checked_;
};

// Both buttons share one variable, and Tk marks the one whose value equals it, so the saved
// setting decides which is marked at first.
void add_remember_choice(const ModalDialog& dialog, const tk::BooleanVar& remember) {
    const auto add = [&](std::string_view text, bool value, int space_below) {
        const tk::Options own{{"text", text}, {"variable", remember}, {"value", value}, {"anchor", "w"}};
        tk::Radiobutton(dialog.body(), choice_look(font(9)) + own).pack({{"fill", "x"}, {"pady", {0, space_below}}});
    };
    add("Remember this selection for future runs.", true, 0);
    add("Use this selection for current session only.", false, 12);
}

}  // namespace

bool customize_fields(const tk::Window& parent, Mode mode, ExtractFieldSettings& settings) {
    bool saved = false;
    const tk::BooleanVar remember(parent, settings.remember());
    const ModalDialog dialog(parent, "Customize Data Fields To Extract", {18, 14});
    // Relaxes the fixed size that ModalDialog sets. Only the height may change, and the list takes
    // up the extra room as it is packed to expand.
    dialog.top().wm("resizable", {false, true});
    dialog.top().wm("minsize", {420, 520});

    add_paragraph(dialog,
                  "Please select the fields you want to extract:\n"
                  "You can improve the data extraction speed by unchecking the data fields that you don't need.\n"
                  "Please export the saved data after changing fields, then click Clear Results.",
                  text_look(font(9)), 400);
    const FieldList fields(dialog, mode, settings.selected_ids(mode));
    add_remember_choice(dialog, remember);

    const auto on_save = [&] {
        auto ids = fields.checked_ids();
        // Returning without close() keeps the dialog open, with the check buttons as they were.
        if (ids.empty()) {
            tk::show_warning(dialog.top(), "No fields selected", "Select at least one field to extract.");
            return;
        }
        settings.apply(mode, std::move(ids), remember.get());
        saved = true;
        dialog.close();
    };
    const auto buttons = add_row(dialog);
    // Packed before Save, and so placed at the far right with Save to its left.
    secondary_button(buttons, "Cancel", dialog.closer(), {{"padx", 12}}).pack({{"side", "right"}});
    primary_button(buttons, "Save", on_save, {{"font", bold_font(9)}, {"padx", 16}})
        .pack({{"side", "right"}, {"padx", {0, 8}}});

    dialog.wait();
    return saved;
}

}  // namespace quillbay::gui
