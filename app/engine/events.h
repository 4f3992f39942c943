// What a run tells the window. Records travel by value, so no two threads ever share one.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <variant>

#include "model/records.h"

namespace quillbay {

struct LogEvent {
    std::string message;
};

/// A new record, with its id set.
struct ListingEvent {
    Record record;
};

/// The run's record number `index`, counted from 0, after enrichment.
struct UpdateEvent {
    std::size_t index = 0;
    Listing listing;
};

/// The run has failed. There is at most one, right before the DoneEvent.
struct ErrorEvent {
    std::string message;
};

/// The last event of every run.
struct DoneEvent {};

using ScrapeEvent = std::variant<LogEvent, ListingEvent, UpdateEvent, ErrorEvent, DoneEvent>;

/// Unbounded, and safe on any thread. Neither operation waits.
class EventQueue {
public:
    void put(ScrapeEvent event);
    std::optional<ScrapeEvent> take();

private:
    std::mutex mutex_;
    std::deque<ScrapeEvent> events_;
};

}  // namespace quillbay
