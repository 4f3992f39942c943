#include <fmt/format.h>

#include <cstdlib>

#include "bench.h"
#include "fixtures/environment.h"

int main() {
    using namespace quillbay::bench;
    const quillbay::test::TempUserFolder user_folder;
    quillbay::test::load_selectors();

    fmt::print("| What | Measured | Target | | Figures |\n|---|---|---|---|---|\n");
    bool all_met = true;
    // The memory of this process comes first, while nothing else has left anything on its heap.
    for (const auto measure :
         {memory_with_many_records, memory_when_idle, updates_against_one_refill, excel_against_a_bare_loop,
          scan_of_a_hostile_page, enrichment_of_slow_sites, inner_text_against_node, cpu_share_of_a_maps_run}) {
        const auto result = measure();
        const bool met = result.value <= result.limit;
        fmt::print("| {} | {:.2f} {unit} | at most {} {unit} | {} | {} |\n", result.what, result.value, result.limit,
                   met ? "met" : "MISSED", result.detail, fmt::arg("unit", result.unit));
        std::fflush(stdout);
        all_met = all_met && met;
    }
    return all_met ? EXIT_SUCCESS : EXIT_FAILURE;
}
