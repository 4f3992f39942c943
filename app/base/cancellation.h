// Cancellation belongs to a job: the thread that runs one opens a CancellationScope, and every blocking call and
// pause under it watches that scope's token. The user's Stop is a different thing, see StopFlag in timing.h.
#pragma once

#include <stop_token>

namespace quillbay {

/// Thrown by a blocking call or a pause whose job was cancelled. It is deliberately no std::exception, so that the
/// guards which absorb ordinary errors let it pass.
struct Cancelled {};

/// Makes `token` the calling thread's cancellation token for as long as the scope lives.
class CancellationScope {
public:
    explicit CancellationScope(std::stop_token token);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

    const std::stop_token& token() const { return token_; }

private:
    std::stop_token token_;
    const CancellationScope* outer_;
};

/// The calling thread's token. Outside any scope it is one that never fires.
std::stop_token cancellation_token();

void throw_if_cancelled();

}  // namespace quillbay
