#include "base/cancellation.h"

namespace quillbay {
namespace {

// A plain pointer: MinGW runs the destructors of thread-local objects unreliably.
thread_local const CancellationScope* innermost_scope = nullptr;

}  // namespace

CancellationScope::CancellationScope(std::stop_token token) : token_(std::move(token)), outer_(innermost_scope) {
    innermost_scope = this;
}

CancellationScope::~CancellationScope() {
    innermost_scope = outer_;
}

std::stop_token cancellation_token() {
    return innermost_scope ? innermost_scope->token() : std::stop_token();
}

void throw_if_cancelled() {
    if (cancellation_token().stop_requested()) throw Cancelled();
}

}  // namespace quillbay
