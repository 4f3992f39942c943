/*
 * Reads by script whether the Hours dialog is open and its rows are filled, and closes the dialog
 * so that the list can be clicked again.
 */
#include "scraper/local/hours_dialog.h"

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/local/scripts.h"

namespace quillbay::local {

using playwright::is_true, playwright::member;

HoursState read_hours_state(const Page& page) {
    const auto state = guarded([&] { return page.evaluate(scripts::HOURS_STATE); });
    return {.dialog_open = is_true(member(state, "dialogOpen")),
            .table_ready = is_true(member(state, "tableReady")),
            .rows_ready = is_true(member(state, "rowsReady"))};
}

void dismiss_hours_overlay(const Page& page) {
    if (!read_hours_state(page).dialog_open) return;
    const auto press_escape = [&] { page.keyboard_press("Escape"); };

    // Escape is pressed when the script throws or does not report success.
    if (!guarded([&] { return is_true(page.evaluate(scripts::CLOSE_HOURS_DIALOG)); })) guarded(press_escape);
    pause_for(0.25s);
    // The state is read afresh after the pause, and a dialog that is still there gets one more
    // Escape.
    if (!read_hours_state(page).dialog_open) return;
    guarded(press_escape);
    pause_for(0.25s);
}

}  // namespace quillbay::local
