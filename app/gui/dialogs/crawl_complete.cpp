/*
 * Shows how a run ended and its two record counts, and returns once the dialog is closed. The OK
 * button, Return, Escape and the window's close button all do the same, as there is no answer to
 * hand back.
 */
#include <fmt/format.h>

#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"

namespace quillbay::gui {

void show_crawl_complete_dialog(const tk::Window& parent, const CrawlSummary& summary) {
    const ModalDialog dialog(parent, summary.stopped ? "Crawl stopped" : "Crawl complete", {20, 16});
    add_paragraph(dialog, summary.stopped ? "The crawl was stopped." : "The crawl finished successfully.",
                  text_look(font(10)), 320);
    add_paragraph(dialog, fmt::format("Records in memory: {}\nAdded this run: {}", summary.total, summary.added),
                  text_look(font(10)), 0, 14);
    primary_button(dialog.body(), "OK", dialog.closer()).pack({{"anchor", "e"}}).focus();
    dialog.on_return(dialog.closer());
    dialog.wait();
}

}  // namespace quillbay::gui
