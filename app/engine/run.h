#pragma once

#include <functional>

#include "browser/browser_session.h"
#include "engine/events.h"
#include "engine/run_options.h"

namespace quillbay {

/// The search tab, Chrome or the driver is gone, so the run cannot go on.
class SearchTabLost : public std::runtime_error {
public:
    SearchTabLost();
};

/// The frame that the runs of all modes share: the log, the skip set, the limit and Stop, numbering and sending
/// records, and the way back to the search page. It lives on the automation thread.
class Run {
public:
    Run(const PageRef& page_ref, RunOptions options, EventQueue& events, const StopFlag& stop_flag);

    /// The search tab.
    const playwright::Page& page() const { return page_; }

    /// The keyword and the skip set in here are kept up to date.
    const RunOptions& options() const { return options_; }
    const StopFlag& stop_flag() const { return stop_flag_; }

    /// What this run has collected so far.
    const std::vector<Record>& records() const { return records_; }

    void log(std::string message);

    /// Makes a term found on the page the run's keyword, and logs the keyword after `label`.
    void adopt_keyword(std::string_view label, const OptionalText& found);

    /// Whether the user has pressed Stop or the record limit is reached. The first time, it logs which.
    /// Ask before each result and each page.
    bool should_end();

    /// Adds a skip key that a collected record does not carry itself.
    void hold(std::string key) { options_.existing_urls.insert(std::move(key)); }

    /// Takes out the cards of results that the window, or this run, already holds, and logs how many there were of
    /// each sort. `keys_of` gives a card's skip keys.
    template <class Card, class KeysOf>
    void drop_held(std::vector<Card>& cards, KeysOf keys_of) {
        const auto found = cards.size();
        log_cards_found(found, std::erase_if(cards, [&](const Card& card) { return holds_any(keys_of(card)); }));
    }

    /// Reads one result in the search tab, and numbers, remembers and sends its record. When `read` throws, the
    /// result is logged as skipped. Throws SearchTabLost, and sends nothing, when the tab did not outlive the reading.
    void collect(std::string_view name, const std::function<Record()>& read);

    /// The same for a result that is opened at `url` in a tab of its own. The tab is closed whatever happens, and the
    /// user's pause follows.
    void collect_in_new_tab(std::string_view name, std::string_view url,
                            const std::function<Record(const playwright::Page&)>& read);

    /// Replaces the run's record number `index`, and tells the window.
    void update(std::size_t index, Listing listing);

    /// Notes the tab's present address as the search page.
    void remember_search_page();

    /// Takes the tab back there if it has left, ignoring errors.
    void restore_search_page();

private:
    bool holds_any(const Texts& keys) const;
    void log_cards_found(std::size_t found, std::size_t held);
    std::optional<Record> read_or_skip(std::string_view name, const std::function<Record()>& read);
    void require_search_tab() const;
    void send(Record record);

    playwright::Page page_;
    playwright::BrowserContext context_;
    RunOptions options_;
    EventQueue& events_;
    const StopFlag& stop_flag_;

    std::vector<Record> records_;
    OptionalText search_url_;
    bool ending_ = false;
};

}  // namespace quillbay
