#include "base/timing.h"

#include <algorithm>
#include <atomic>

#include "base/cancellation.h"
#include "base/random.h"

namespace quillbay {
namespace {

Clock real_clock;
std::atomic<Clock*> current_clock = &real_clock;

/// A huge length must not overflow the clock's ticks and so become no wait at all.
std::chrono::steady_clock::time_point time_after(Seconds length) {
    const auto bounded = std::clamp<Seconds>(length, 0s, std::chrono::years(10));
    return std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::steady_clock::duration>(bounded);
}

}  // namespace

void Clock::install(Clock* clock) {
    current_clock = clock ? clock : &real_clock;
}

Seconds DelayRange::draw() const {
    if (high <= low) return low;
    return Seconds(random_real(low.count(), high.count()));
}

void StopFlag::set() {
    const std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

void StopFlag::clear() {
    const std::lock_guard lock(mutex_);
    set_ = false;
}

bool StopFlag::is_set() const {
    const std::lock_guard lock(mutex_);
    return set_;
}

void StopFlag::pause_unless_set(Seconds length) const {
    const auto end = time_after(current_clock.load()->pause_length(length));
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, cancellation_token(), end, [this] { return set_; });
    throw_if_cancelled();
}

void pause_for(Seconds length) {
    StopFlag().pause_unless_set(length);
}

void random_pause(Seconds low, Seconds high) {
    pause_for(DelayRange{low, high}.draw());
}

Deadline::Deadline(Seconds from_now) : end_(time_after(current_clock.load()->deadline_length(from_now))) {}

}  // namespace quillbay
