// The palette, the fonts and the themed styles that all windows share.
#pragma once

#include "tk/variable.h"
#include "tk/widgets.h"

namespace quillbay::gui {

inline constexpr std::string_view RAIL_BG = "#1B2430";
inline constexpr std::string_view RAIL_MUTED = "#A8B0BA";
inline constexpr std::string_view SURFACE = "#F7F4EE";
inline constexpr std::string_view FIELD_BG = "#FFFDF8";    ///< Behind the table, the log and entries.
inline constexpr std::string_view CONTROL_BG = "#E8E1D4";  ///< Headings, scroll bars and quiet buttons.
inline constexpr std::string_view CHIP_BG = "#EDE6D9";
inline constexpr std::string_view WHITE = "#FFFFFF";
inline constexpr std::string_view INK = "#1B2430";
inline constexpr std::string_view INK_SOFT = "#4B5563";   ///< Explanations.
inline constexpr std::string_view INK_FAINT = "#6B7280";  ///< Small print.
inline constexpr std::string_view COPPER = "#C45C26";
inline constexpr std::string_view COPPER_HOVER = "#A84C1F";
inline constexpr std::string_view SAGE = "#3F6F5A";
inline constexpr std::string_view ERROR_BG = "#A33B32";

/// Settles the family of the fonts below: "Segoe UI", or Open Sans where that is not installed. Start-up calls it
/// before the first window.
void choose_font_family(const tk::Widget& any_widget);

/// A value for a "font" option. The size is in points.
tk::Value font(int size);
tk::Value bold_font(int size);

/// Selects the theme of the whole program and defines the "Finch." styles.
void apply_theme(const tk::Widget& any_widget);

/// The font and the colours of a label, an entry or a text area.
tk::Options text_look(tk::Value text_font, std::string_view color = INK, std::string_view background = SURFACE);

/// The same for a check button or a radio button.
tk::Options choice_look(tk::Value text_font, std::string_view background = SURFACE);

/// The options of a copper button, but for its font and padding.
tk::Options primary_button_look();

/// A drop-down list of the main window, into which nothing can be typed.
tk::ttk::Combobox choice_list(const tk::Widget& parent, const tk::StringVar& chosen, const Texts& choices,
                              tk::Callback on_selected);

}  // namespace quillbay::gui
