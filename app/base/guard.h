#pragma once

#include <exception>
#include <type_traits>

namespace quillbay {

/// Runs a step whose failure is no reason to stop, and absorbs every ordinary error; `Cancelled` passes.
/// After an error the result is the empty value of the step's type: none, "", false, 0 or an empty list.
template <class Step>
std::invoke_result_t<Step> guarded(Step&& step) {
    try {
        return step();
    } catch (const std::exception&) {
        return std::invoke_result_t<Step>();
    }
}

/// Runs a step in the same way, and tells whether it got through.
template <class Step>
bool succeeds(Step&& step) {
    return guarded([&] {
        step();
        return true;
    });
}

}  // namespace quillbay
