// The measurements of `./dev bench`. Each ratio compares two things measured in the same run.
#pragma once

#include <functional>
#include <string>

#include "base/timing.h"
#include "model/records.h"

namespace quillbay::bench {

struct Result {
    std::string what;
    double value = 0;
    double limit = 0;  ///< The target: the value is at most this.
    std::string unit;
    std::string detail;  ///< The raw figures behind the value.
};

Result inner_text_against_node();
Result cpu_share_of_a_maps_run();
Result enrichment_of_slow_sites();
Result scan_of_a_hostile_page();
Result excel_against_a_bare_loop();
Result updates_against_one_refill();
Result memory_when_idle();
Result memory_with_many_records();

using Measurement = std::function<Seconds()>;

/// Measures the whole of a step.
Measurement timed(std::function<void()> step);

/// The medians of two measurements that take turns, so that both meet the same machine.
std::pair<Seconds, Seconds> alternating_medians(int rounds, const Measurement& first, const Measurement& second);

/// A place with every field set, each text to 40 characters that no other field has.
Listing full_listing(int number);

}  // namespace quillbay::bench
