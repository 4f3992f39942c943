#pragma once

#include "gui/activity_log.h"
#include "gui/browser_link.h"
#include "gui/help/help_menu.h"
#include "gui/menu_bar.h"
#include "gui/rail.h"
#include "gui/results_table.h"
#include "gui/toolbar.h"
#include "model/field_settings.h"
#include "model/record_store.h"

namespace quillbay::gui {

/// The main window. It takes over the root window, holds the records, and coordinates the panes, the dialogs and the
/// browser. It must live for as long as the root window handles events.
class ScraperGUI {
public:
    /// `initial_mode` is the one whose start page the browser shows.
    ScraperGUI(tk::Window root, BrowserLink& browser, Mode initial_mode);
    ScraperGUI(const ScraperGUI&) = delete;
    ScraperGUI& operator=(const ScraperGUI&) = delete;

    void begin_silent_update_check() { help_.begin_silent_update_check(); }

private:
    /// What the window is busy with. Which commands are available follows from it.
    enum class Phase {
        Idle,
        SwitchingMode,
        Running,
        Stopping,
        Failed,  ///< Between a run's ErrorEvent and its DoneEvent.
    };

    Commands commands();
    void enter(Phase phase);
    void sync_controls() const;
    bool run_is_alive() const;

    void start_bot();
    void stop_bot();
    void delete_data();
    void export_data();
    void show_customize_fields();

    void on_mode_selected();
    void finish_mode_switch(Mode previous, const OptionalText& failure);

    void poll_queue();
    void handle(const LogEvent& event);
    void handle(ListingEvent event);
    void handle(UpdateEvent event);
    void handle(const ErrorEvent& event);
    void handle(DoneEvent event);

    Columns active_columns() const;
    void show_mode(Mode mode);
    void set_keyword(OptionalText keyword);
    void apply_filters();
    void refresh_stale_table();

    tk::Window root_;
    BrowserLink& browser_;
    const std::shared_ptr<EventQueue> event_queue_ = std::make_shared<EventQueue>();
    const std::shared_ptr<StopFlag> stop_flag_ = std::make_shared<StopFlag>();

    Phase phase_ = Phase::Idle;
    Mode mode_;
    OptionalText keyword_;
    RecordStore records_;
    ExtractFieldSettings field_settings_;
    bool table_is_stale_ = false;  ///< Records have come or changed, so the drain under way must refill the table.

    tk::StringVar mode_label_;
    MenuBar menu_bar_;
    Rail rail_;
    tk::Frame pane_;
    Toolbar toolbar_;
    ResultsTable table_;
    ActivityLog log_;
    HelpMenu help_;
};

}  // namespace quillbay::gui
