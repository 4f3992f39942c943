/*
 * Drives the main window: commands and run events move phase_, and the phase decides which
 * controls are enabled. start_bot gives the browser link the options, the shared event queue and
 * the shared stop flag. poll_queue then takes the events on a timer, and the handle overloads put
 * them into records_, the log and the phase until DoneEvent brings back Idle. Listings and updates
 * merely mark the table stale, so one drain refills it once however many records it brought.
 */
#include "gui/scraper_gui.h"

#include <fmt/format.h>

#include "base/log.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/export_command.h"
#include "gui/look.h"
#include "gui/mode_texts.h"
#include "gui/run_questions.h"
#include "model/version.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

constexpr Logger LOG("app.gui");
constexpr auto POLL_INTERVAL = 150ms;

tk::Window as_main_window(tk::Window root) {
    root.wm("title", {PRODUCT_NAME});
    root.wm("geometry", {"1280x800"});
    root.wm("minsize", {960, 640});
    root.configure({{"bg", SURFACE}});
    apply_theme(root);
    return root;
}

}  // namespace

// Members are built in the order of their declaration in the class, and that order matters: the
// root is themed before its children exist, and help_ needs the menu of menu_bar_. The callbacks
// capture this while later members such as log_ are still unbuilt, so none may run before the
// body. There show_mode gives the table its first columns, and poll_queue starts the timer last.
ScraperGUI::ScraperGUI(tk::Window root, BrowserLink& browser, Mode initial_mode)
    : root_(as_main_window(std::move(root))),
      browser_(browser),
      mode_(initial_mode),
      mode_label_(root_),
      menu_bar_(root_, mode_label_, commands()),
      rail_(root_, mode_label_, commands()),
      pane_(tk::Frame(root_, {{"bg", SURFACE}}).pack({{"side", "left"}, {"fill", "both"}, {"expand", true}})),
      toolbar_(pane_, [this] { apply_filters(); }),
      table_(pane_),
      log_(pane_),
      help_(root_, menu_bar_.help_menu(), mode_label_, [this](const std::string& line) { log_.add(line); }) {
    show_mode(initial_mode);
    sync_controls();
    poll_queue();
}

Commands ScraperGUI::commands() {
    return {.start = [this] { start_bot(); },
            .stop = [this] { stop_bot(); },
            .clear_results = [this] { delete_data(); },
            .export_data = [this] { export_data(); },
            .reset_filters = [this] { toolbar_.reset_filters(); },
            .clear_log = [this] { log_.clear(); },
            .mode_selected = [this] { on_mode_selected(); },
            .customize_fields = [this] { show_customize_fields(); }};
}

void ScraperGUI::enter(Phase phase) {
    phase_ = phase;
    sync_controls();
}

void ScraperGUI::sync_controls() const {
    // Failed counts as neither scraping nor switching here. While Running, stop is the one command
    // of these four left on; while Stopping, none is. During SwitchingMode export stays available
    // if there are records of any mode.
    const bool scraping = phase_ == Phase::Running || phase_ == Phase::Stopping;
    const bool browser_is_free = !scraping && phase_ != Phase::SwitchingMode;
    const Availability available{.start = browser_is_free,
                                 .stop = phase_ == Phase::Running,
                                 .export_data = !scraping && !records_.empty(),
                                 .select_mode = browser_is_free};
    rail_.enable(available);
    menu_bar_.enable(available);
}

bool ScraperGUI::run_is_alive() const {
    // Failed counts as alive because the run's DoneEvent is still to come. A run started before it
    // would be set to Idle by the old run's event.
    return phase_ != Phase::Idle && phase_ != Phase::SwitchingMode;
}

void ScraperGUI::start_bot() {
    if (run_is_alive()) return;
    // Nothing has changed up to here, so a cancelled dialog leaves the window as it was.
    auto options = ask_run_options(root_, mode_);
    if (!options) return;
    options->keyword = keyword_;
    options->wanted_headers = field_settings_.selected_headers(mode_);
    options->existing_urls = records_.skip_set();
    options->already_count = records_.of_mode(mode_).size();

    // The same flag serves each run and stays set after a stop. It must be cleared before
    // start_run, or the new run would get a flag that already asks it to stop, and
    // handle(DoneEvent) would report it as stopped.
    stop_flag_->clear();
    records_.begin_run();
    enter(Phase::Running);
    log_.add("Starting crawler...");
    browser_.start_run(std::move(*options), event_queue_, stop_flag_);
}

void ScraperGUI::stop_bot() {
    // This only asks for the end. The phase stays at Stopping until the run's DoneEvent arrives,
    // and events that come in between are still handled.
    stop_flag_->set();
    log_.add("Stop requested — finishing current listing then halting...");
    enter(Phase::Stopping);
}

void ScraperGUI::delete_data() {
    if (!tk::ask_yes_no(root_, "Confirm", "Clear all current in-memory results?")) return;
    records_.clear();
    apply_filters();
    log_.clear();
    // Export depends on records_ being non-empty, so the controls must be worked out again
    // although the phase is the same.
    sync_controls();
}

void ScraperGUI::export_data() {
    auto records = toolbar_.filter().apply(records_.of_mode(mode_));
    // A filter that matches nothing is ignored. With 40 records in the mode, a filter that passes
    // 3 exports 3, and one that passes 0 exports the 40.
    if (records.empty()) records = records_.of_mode(mode_);
    run_export(root_, browser_, mode_, records, active_columns(), [this] { apply_filters(); });
}

void ScraperGUI::show_customize_fields() {
    if (run_is_alive()) {
        return tk::show_info(root_, "Scrape running", "Stop the current scrape before changing extract fields.");
    }
    if (!customize_fields(root_, mode_, field_settings_)) return;
    // The mode stays the same, but show_mode rebuilds the columns from the new selection and then
    // shows the rows again, which set_columns requires.
    show_mode(mode_);
    log_.add("Extract fields updated. Export current results, then Clear Results before the next scrape.");
}

void ScraperGUI::on_mode_selected() {
    const auto chosen = mode_for_label(mode_label_.get());
    if (run_is_alive()) {
        tk::show_info(root_, "Scrape running", "Stop the current scrape before switching mode.");
        // The label variable already holds the refused choice, so it is put back to the mode still
        // in force.
        mode_label_.set(label_for_mode(mode_));
        return;
    }
    if (chosen == mode_) return;

    // The window turns to the new mode before the browser has got there. The old mode travels with
    // the callback, so that a failure can bring it back.
    const auto previous = mode_;
    set_keyword(std::nullopt);
    show_mode(chosen);
    log_.add(fmt::format("Switching browser to {}...", label_for_mode(chosen)));
    for (const auto& note : switch_notes_for_mode(chosen)) log_.add(note);
    enter(Phase::SwitchingMode);
    browser_.navigate(chosen, [this, previous, poster = root_.poster()](OptionalText failure) {
        // Posting makes finish_mode_switch run as an event of the window, not inside the browser's
        // callback. The text is moved into the inner lambda because the parameter is gone by the
        // time that runs.
        poster.post([this, previous, failure = std::move(failure)] { finish_mode_switch(previous, failure); });
    });
}

void ScraperGUI::finish_mode_switch(Mode previous, const OptionalText& failure) {
    if (failure) {
        show_mode(previous);
        log_.add("ERROR: could not switch mode: " + *failure);
        tk::show_error(root_, "Mode switch failed", "Could not navigate the browser.\n\nDetails: " + *failure);
    } else {
        log_.add(fmt::format("Browser ready for {}.", label_for_mode(mode_)));
    }
    enter(Phase::Idle);
}

void ScraperGUI::poll_queue() {
    try {
        while (auto event = event_queue_->take()) {
            std::visit([this](auto& kind) { handle(std::move(kind)); }, *event);
        }
        // If a handler throws, this line is skipped, but the stale mark and the events not yet
        // taken remain for the next tick. The event that threw is lost.
        refresh_stale_table();
    } catch (const tk::ApplicationClosed&) {
        // Returning without setting the timer again ends the polling once the application is
        // closed.
        return;
    } catch (const std::exception& error) {
        LOG.error(std::string("Could not handle an event of the run: ") + error.what());
    }
    root_.after(POLL_INTERVAL, [this] { poll_queue(); });
}

void ScraperGUI::handle(const LogEvent& event) {
    log_.add(event.message);
}

void ScraperGUI::handle(ListingEvent event) {
    // The record has been moved into the store, so the lines below read it through the returned
    // reference.
    const auto& record = records_.add(std::move(event.record));
    table_is_stale_ = true;
    const auto* place = std::get_if<Listing>(&record);
    // The keyword is also kept for the options of the next run. A place without one leaves the
    // current keyword alone.
    if (place && has_text(place->keyword)) set_keyword(place->keyword);
    log_.add_record(record, records_.size());
}

void ScraperGUI::handle(UpdateEvent event) {
    records_.update(event.index, std::move(event.listing));
    table_is_stale_ = true;
}

void ScraperGUI::handle(const ErrorEvent& event) {
    // This phase tells handle(DoneEvent) to leave out the completion dialog, since the user has
    // seen an error box instead.
    enter(Phase::Failed);
    refresh_stale_table();
    log_.add("ERROR: " + event.message);
    tk::show_error(root_, "Scrape error", non_empty(event.message).value_or("Something went wrong while scraping."));
}

void ScraperGUI::handle(DoneEvent) {
    // The phase has to be read before enter overwrites it with Idle.
    const bool failed = phase_ == Phase::Failed;
    enter(Phase::Idle);
    refresh_stale_table();
    log_.add("Crawler complete...");
    if (failed) return;
    show_crawl_complete_dialog(
        root_, {.stopped = stop_flag_->is_set(), .total = records_.size(), .added = records_.added_this_run()});
}

Columns ScraperGUI::active_columns() const {
    return column_order_for_mode(mode_, field_settings_.selected_headers(mode_));
}

void ScraperGUI::show_mode(Mode mode) {
    // This comes first, because active_columns and apply_filters below read mode_. The rows come
    // last, since new columns need them shown again.
    mode_ = mode;
    mode_label_.set(label_for_mode(mode));
    rail_.show_tips(mode);
    table_.set_columns(active_columns());
    apply_filters();
}

void ScraperGUI::set_keyword(OptionalText keyword) {
    keyword_ = std::move(keyword);
    toolbar_.show_keyword(keyword_);
}

void ScraperGUI::apply_filters() {
    table_is_stale_ = false;
    const auto all = records_.of_mode(mode_);
    const auto shown = toolbar_.filter().apply(all);
    table_.show(shown);
    toolbar_.show_count(shown.size(), all.size());
}

void ScraperGUI::refresh_stale_table() {
    if (table_is_stale_) apply_filters();
}

}  // namespace quillbay::gui
