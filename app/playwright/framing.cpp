#include "playwright/framing.h"

#include <nlohmann/json.hpp>

namespace quillbay::playwright {
namespace {

constexpr std::size_t LENGTH_SIZE = 4;

}  // namespace

std::string frame_message(const Json& message) {
    const auto text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string frame;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) frame += static_cast<char>(text.size() >> (8 * i));
    return frame + text;
}

void MessageReader::feed(std::string_view bytes) {
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

std::optional<Json> MessageReader::next() {
    const auto rest = std::string_view(buffer_).substr(consumed_);
    if (rest.size() < LENGTH_SIZE) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) length |= std::size_t{static_cast<unsigned char>(rest[i])} << (8 * i);
    if (rest.size() - LENGTH_SIZE < length) return std::nullopt;

    consumed_ += LENGTH_SIZE + length;
    auto message = Json::parse(rest.substr(LENGTH_SIZE, length), nullptr, false);
    if (!message.is_object()) throw Error("The browser driver sent a malformed message.");
    return std::optional<Json>(std::in_place, std::move(message));
}

}  // namespace quillbay::playwright
