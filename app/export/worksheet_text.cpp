#include "export/worksheet_text.h"

#include "base/regex.h"

namespace quillbay {
namespace {

/// Excel counts UTF-16 units.
constexpr std::size_t MAX_CELL_LENGTH = 32767;

/// Excel reads "_x0041_" as "A", unless the first "_" is itself written in that way.
/// The library writes a CR as "_x000D_", which can supply the closing "_".
const Regex ESCAPE_START("_(?=x[0-9A-Fa-f]{4}[_\r])");
constexpr std::string_view ESCAPED_UNDERSCORE = "_x005F_";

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

/// Escapes the text and cuts it where the next code point or escape would not fit, so that an escape is either
/// whole or left out. The library counts the escapes' code points, and Excel counts UTF-16 units; this meets both.
std::string escape_and_cut(std::string_view text) {
    std::string stored;
    std::size_t units = 0;
    const auto fits = [&](std::size_t more) { return (units += more) <= MAX_CELL_LENGTH; };
    const auto pieces = ESCAPE_START.split(text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            if (!fits(ESCAPED_UNDERSCORE.size())) break;
            stored += ESCAPED_UNDERSCORE;
        }
        for (const char32_t c : to_code_points(pieces[i])) {
            if (!fits(c > 0xFFFF ? 2 : 1)) return stored;
            append_code_point(stored, c);
        }
    }
    return stored;
}

}  // namespace

std::string worksheet_text(std::string_view text) {
    if (is_plain(text)) return std::string(text);
    return escape_and_cut(without_forbidden(text));
}

}  // namespace quillbay
