/*
 * Passes events between threads in the order they were put, moving each one in and out under the
 * lock; an empty queue gives `nullopt` at once.
 */
#include "engine/events.h"

namespace quillbay {

void EventQueue::put(ScrapeEvent event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::optional<ScrapeEvent> EventQueue::take() {
    const std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    auto event = std::move(events_.front());
    events_.pop_front();
    return event;
}

}  // namespace quillbay
