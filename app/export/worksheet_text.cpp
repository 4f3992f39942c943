#include "export/worksheet_text.h"

#include "base/regex.h"

namespace quillbay {
namespace {

/// Excel counts UTF-16 units.
constexpr std::size_t MAX_CELL_LENGTH = 32767;

/// Excel reads "_x0041_" as "A", unless the first "_" is itself written in that way.
/// The library writes a CR as "_x000D_", which can supply the closing "_".
const Regex ESCAPE_START("_(?=x[0-9A-Fa-f]{4}[_\r])");
constexpr auto ESCAPED_UNDERSCORE = "_x005F_";

constexpr bool is_forbidden(char32_t c) {
    return (c < U' ' && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
}

/// A quick look that nearly every text passes. U+FFFE and U+FFFF begin with the byte EF.
bool is_plain(std::string_view text) {
    const auto is_suspect = [](unsigned char byte) { return is_forbidden(byte) || byte == 0xEF; };
    return text.size() <= MAX_CELL_LENGTH && std::ranges::none_of(text, is_suspect) && !contains(text, "_x") &&
           is_valid_utf8(text);
}

std::string without_forbidden(std::string_view text) {
    std::string kept;
    for (const char32_t c : to_code_points(text)) {
        if (!is_forbidden(c)) append_code_point(kept, c);
    }
    return kept;
}

std::string cut_to_fit(std::string_view text) {
    std::size_t count = 0;
    std::size_t units = 0;
    for (const char32_t c : to_code_points(text)) {
        units += c > 0xFFFF ? 2 : 1;
        if (units > MAX_CELL_LENGTH) break;
        ++count;
    }
    return text_prefix(text, count);
}

}  // namespace

std::string worksheet_text(std::string_view text) {
    if (is_plain(text)) return std::string(text);
    // The cut comes last, since the library counts the escapes too and refuses a longer text.
    return cut_to_fit(ESCAPE_START.replace_all(without_forbidden(text), ESCAPED_UNDERSCORE));
}

}  // namespace quillbay
