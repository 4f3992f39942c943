// Pauses and deadlines. Every wait here throws `Cancelled` as soon as the calling job is cancelled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <type_traits>

namespace quillbay {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::milliseconds;

/// Decides how long pauses and deadlines really last. The program keeps this one; a test installs a quicker one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Seconds pause_length(Seconds nominal) { return nominal; }
    virtual Seconds deadline_length(Seconds nominal) { return nominal; }

    /// Makes `clock` the clock of all threads; nullptr brings back the real one.
    static void install(Clock* clock);
};

/// The bounds of a pause whose length is drawn anew each time.
struct DelayRange {
    Seconds low;
    Seconds high;

    /// Uniform between the bounds when high is the greater, else exactly low.
    Seconds draw() const;
    bool operator==(const DelayRange&) const = default;
};

/// The user's Stop. The window sets it, and a run reads it between results; it interrupts no browser call.
class StopFlag {
public:
    void set();
    void clear();
    bool is_set() const;

    /// A pause that ends early when the flag is set.
    void pause_unless_set(Seconds length) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    bool set_ = false;
};

void pause_for(Seconds length);
void random_pause(Seconds low, Seconds high);

class Deadline {
public:
    explicit Deadline(Seconds from_now);
    bool has_passed() const { return std::chrono::steady_clock::now() >= end_; }

private:
    std::chrono::steady_clock::time_point end_;
};

/// Asks `probe` until its result is true or holds a value, pausing for `interval` in between, and returns that
/// result. After `timeout` it returns the last one. The probe is asked at least once.
template <class Probe>
std::invoke_result_t<Probe> poll_until(Seconds timeout, Seconds interval, Probe&& probe) {
    const Deadline deadline(timeout);
    while (true) {
        auto result = probe();
        if (result || deadline.has_passed()) return result;
        pause_for(interval);
    }
}

}  // namespace quillbay
