#include "playwright/request_context.h"

#include <array>

#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

constexpr auto BASE64_VALUES = [] {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<unsigned char, 256> values{};
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
    }
    return values;
}();

std::string decode_base64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    unsigned bit_count = 0;
    for (const char c : text.substr(0, text.find('='))) {
        bits = bits << 6U | BASE64_VALUES[static_cast<unsigned char>(c)];
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            bytes += static_cast<char>(bits >> bit_count);
        }
    }
    return bytes;
}

/// The driver holds every body until it is told to free it.
struct HeldBody {
    const Channel& context;
    Json params;
    ~HeldBody() { context.release("disposeAPIResponse", std::move(params)); }
};

}  // namespace

Json header_list(const HttpHeaders& headers) {
    auto list = Json::array();
    for (const auto& [name, value] : headers) list.push_back({{"name", name}, {"value", value}});
    return list;
}

Response RequestContext::get(std::string_view url, Milliseconds timeout, const HttpHeaders& headers) const {
    const auto result =
        context_.call("fetch", {{"url", url}, {"method", "GET"}, {"headers", header_list(headers)}}, timeout);
    const auto& head = result.at("response");
    const HeldBody held{context_, {{"fetchUid", head.at("fetchUid")}}};

    Response response{.status = head.at("status")};
    if (response.ok()) {
        const auto body = context_.call("fetchResponseBody", held.params);
        response.body = decode_base64(as_text(member(body, "binary")));
    }
    return response;
}

}  // namespace quillbay::playwright
