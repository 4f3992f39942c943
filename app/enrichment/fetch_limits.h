// What the website crawler and the photo downloader ask of other people's servers.
#pragma once

#include "base/timing.h"

namespace quillbay {

/// How many addresses are fetched at a time.
inline constexpr std::size_t CONCURRENCY_LIMIT = 8;

/// For one whole request, its redirects and its body included.
inline constexpr Milliseconds REQUEST_TIMEOUT = 8s;

}  // namespace quillbay
