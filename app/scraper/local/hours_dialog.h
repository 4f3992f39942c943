// A place shows its week either in rows inside the box, or in an "Hours" dialog that blocks every click on the list
// until it is closed. Nothing here fails.
#pragma once

#include "scraper/page_reading.h"

namespace quillbay::local {

struct HoursState {
    bool dialog_open = false;
    bool table_ready = false;  ///< The dialog's table has filled.
    bool rows_ready = false;   ///< The rows inside the box have.
};

HoursState read_hours_state(const Page& page);

/// Closes the dialog if it is open.
void dismiss_hours_overlay(const Page& page);

}  // namespace quillbay::local
