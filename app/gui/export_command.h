#pragma once

#include "gui/browser_link.h"
#include "model/columns.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// Asks for a file, writes the records to it and their photos beside it, and tells the user how it went. The photo
/// download changes the records, so `on_written` is called before the box that reports success.
void run_export(const tk::Window& root, BrowserLink& browser, Mode mode, const std::vector<Record*>& records,
                const Columns& columns, const tk::Callback& on_written);

}  // namespace quillbay::gui
