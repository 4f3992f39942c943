// The driver's wire format: a 4-byte little-endian length, then that many bytes of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playwright/common.h"

namespace quillbay::playwright {

/// Invalid UTF-8 in the message is replaced.
std::string frame_message(const Json& message);

/// Cuts a byte stream into messages, however it was chunked.
class MessageReader {
public:
    void feed(std::string_view bytes);

    /// The next whole message, or none until more is fed. Throws Error when it is no JSON object.
    std::optional<Json> next();

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
};

}  // namespace quillbay::playwright
