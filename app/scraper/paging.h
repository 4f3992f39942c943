// What the sites with numbered pages of results have in common.
#pragma once

#include <algorithm>

#include "base/text.h"

namespace quillbay {

struct PagingResult {
    bool success = false;
    std::string reason;  ///< A sentence for the log; empty exactly on success.
};

/// Whether two samples of the first results' keys show different pages. An empty list afterwards is only a page that
/// is loading.
inline bool results_advanced(const Texts& before, const Texts& after) {
    return !after.empty() && (!std::ranges::is_permutation(before, after) || before.front() != after.front());
}

}  // namespace quillbay
