/*
 * Holds the state of one run and turns what the mode's code reads into events for the window.
 * `collect` and `collect_in_new_tab` both read through `read_or_skip`, which logs a failed card
 * and goes on, and both hand a good record to `send`, which numbers, remembers and posts it. A
 * lost search tab is the exception: it throws `SearchTabLost` and ends the run.
 */
#include "engine/run.h"

#include <fmt/format.h>

#include "base/guard.h"

namespace quillbay {
namespace {

constexpr auto NEW_TAB_TIMEOUT = 25s;

// Closes the tab however the reading ends, by a result or by an exception.
struct TemporaryTab {
    playwright::Page page;
    ~TemporaryTab() { page.close(); }
};

}  // namespace

SearchTabLost::SearchTabLost()
    : std::runtime_error(
          "The search tab or Chrome was closed, or has crashed. The records collected so far can still be exported. "
          "Export them, then restart Quillbay Lite to scrape again.") {}

Run::Run(const PageRef& page_ref, RunOptions options, EventQueue& events, const StopFlag& stop_flag)
    : page_(page_ref.page),
      context_(page_ref.context),
      options_(std::move(options)),
      events_(events),
      stop_flag_(stop_flag) {}

void Run::log(std::string message) {
    events_.put(LogEvent{std::move(message)});
}

void Run::adopt_keyword(std::string_view label, const OptionalText& found) {
    // When the page gives no keyword, the one from the options stays.
    if (has_text(found)) options_.keyword = found;
    log(fmt::format("{}: {}", label, has_text(options_.keyword) ? *options_.keyword : "(none)"));
}

bool Run::should_end() {
    // Once ended, the run stays ended, and the reason is logged a single time however often this
    // is asked.
    if (ending_) return true;
    if (stop_flag_.is_set()) {
        log("Stopped by user.");
    } else if (options_.max_records && records_.size() >= *options_.max_records) {
        log(fmt::format("Reached record limit ({}).", *options_.max_records));
    } else {
        return false;
    }
    ending_ = true;
    return true;
}

bool Run::holds_any(const Texts& keys) const {
    return std::ranges::any_of(keys, [this](const std::string& key) { return options_.existing_urls.contains(key); });
}

void Run::log_cards_found(std::size_t found, std::size_t held) {
    log(fmt::format("Found {} result(s): {} new, {} already scraped.", found, found - held, held));
}

void Run::collect(std::string_view name, const std::function<Record()>& read) {
    auto record = read_or_skip(name, read);
    if (!record) return;
    // This record was read in the search tab itself, so it is sent only if that tab is still
    // alive.
    require_search_tab();
    send(std::move(*record));
}

void Run::collect_in_new_tab(std::string_view name, std::string_view url,
                             const std::function<Record(const playwright::Page&)>& read) {
    auto record = read_or_skip(name, [&] {
        const TemporaryTab tab{context_.new_page()};
        tab.page.go_to(url, NEW_TAB_TIMEOUT);
        auto result = read(tab.page);
        // Thrown inside the read, so the card is logged as skipped and a half-read record is not
        // sent.
        if (!tab.page.is_alive()) throw std::runtime_error("Its tab was closed while it was being read.");
        return result;
    });
    if (record) send(std::move(*record));
    // Checked after sending, because the record came from another tab and is good even if the
    // search tab is gone.
    require_search_tab();
    stop_flag_.pause_unless_set(options_.delay_range.draw());
}

void Run::update(std::size_t index, Listing listing) {
    records_.at(index) = listing;
    events_.put(UpdateEvent{index, std::move(listing)});
}

void Run::remember_search_page() {
    search_url_ = page_.url();
}

void Run::restore_search_page() {
    if (search_url_ && page_.url() != *search_url_) guarded([this] { page_.go_to(*search_url_); });
}

std::optional<Record> Run::read_or_skip(std::string_view name, const std::function<Record()>& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        // Without the search tab this is no fault of one card, so the run ends instead of skipping
        // on.
        require_search_tab();
        log(fmt::format("Skipped '{}': {}", name, error.what()));
        return std::nullopt;
    }
}

void Run::require_search_tab() const {
    if (!page_.is_alive()) throw SearchTabLost();
}

void Run::send(Record record) {
    // Ids continue after the earlier records: with 20 already there and 3 from this run, the next
    // is 24.
    const auto id = static_cast<std::int64_t>(options_.already_count + records_.size() + 1);
    std::visit([id](auto& lead) { lead.id = id; }, record);
    // From here on the record counts as held, so a later page that lists it again does not get it
    // read twice.
    for (auto& key : skip_keys(record)) options_.existing_urls.insert(std::move(key));
    // The run keeps a copy for enrichment, and the original moves into the event.
    records_.push_back(record);
    events_.put(ListingEvent{std::move(record)});
}

}  // namespace quillbay
