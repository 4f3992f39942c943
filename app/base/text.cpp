#include "base/text.h"

#include <utf8proc.h>

#include <array>

namespace quillbay {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

struct Decoded {
    char32_t code_point;
    std::size_t size;
    bool valid = true;
};

/// The code point at the start of a non-empty text. A malformed sequence is consumed as far as it could have been
/// the start of a valid one, which is the replacement practice that Unicode recommends.
Decoded decode_first(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xC2 || lead > 0xF4) return {REPLACEMENT_CHARACTER, 1, false};

    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t code_point = lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (byte < low || byte > high) return {REPLACEMENT_CHARACTER, i, false};
        code_point = code_point << 6U | (byte & 0x3FU);
        low = 0x80;
        high = 0xBF;
    }
    return {code_point, size};
}

/// Calls `visit(decoded, offset)` for each code point.
template <class Visitor>
void for_each_code_point(std::string_view text, Visitor visit) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto decoded = decode_first(text.substr(offset));
        visit(decoded, offset);
        offset += decoded.size;
    }
}

template <class Predicate>
std::string trim_if(std::string_view text, Predicate is_trimmed) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for_each_code_point(text, [&](Decoded decoded, std::size_t offset) {
        if (is_trimmed(decoded.code_point)) return;
        begin = std::min(begin, offset);
        end = offset + decoded.size;
    });
    return std::string(text.substr(begin, end - begin));
}

utf8proc_category_t category(char32_t code_point) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(code_point));
}

bool is_line_break(char32_t c) {
    return (c >= U'\n' && c <= U'\r') || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

/// Whether the first code point of the range that is no combining mark is a letter that has case.
template <class Iterator>
bool starts_with_cased_letter(Iterator begin, Iterator end) {
    const auto found = std::find_if(begin, end, [](char32_t c) { return category(c) != UTF8PROC_CATEGORY_MN; });
    if (found == end) return false;
    const auto kind = category(*found);
    return kind == UTF8PROC_CATEGORY_LU || kind == UTF8PROC_CATEGORY_LL || kind == UTF8PROC_CATEGORY_LT;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    bool valid = true;
    for_each_code_point(bytes, [&](Decoded decoded, std::size_t) { valid = valid && decoded.valid; });
    return valid;
}

std::string sanitize_utf8(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    std::string text;
    for_each_code_point(bytes, [&](Decoded decoded, std::size_t) { append_code_point(text, decoded.code_point); });
    return text;
}

std::u32string to_code_points(std::string_view text) {
    std::u32string code_points;
    for_each_code_point(text, [&](Decoded decoded, std::size_t) { code_points += decoded.code_point; });
    return code_points;
}

void append_code_point(std::string& text, char32_t code_point) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
}

std::size_t text_length(std::string_view text) {
    std::size_t length = 0;
    for_each_code_point(text, [&](Decoded, std::size_t) { ++length; });
    return length;
}

std::string text_prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += decode_first(text.substr(end)).size;
    return std::string(text.substr(0, end));
}

bool is_space(char32_t code_point) {
    return code_point == U'\t' || code_point == 0x1F || is_line_break(code_point) ||
           category(code_point) == UTF8PROC_CATEGORY_ZS;
}

std::string trim(std::string_view text) {
    return trim_if(text, is_space);
}

std::string trim(std::string_view text, std::string_view characters) {
    const auto trimmed = to_code_points(characters);
    return trim_if(text, [&](char32_t c) { return trimmed.find(c) != std::u32string::npos; });
}

std::string collapse_spaces(std::string_view text) {
    std::string collapsed;
    for (const char32_t code_point : to_code_points(trim(text))) {
        if (!is_space(code_point)) {
            append_code_point(collapsed, code_point);
        } else if (!collapsed.ends_with(' ')) {
            collapsed += ' ';
        }
    }
    return collapsed;
}

std::string to_lower(std::string_view text) {
    const auto code_points = to_code_points(text);
    std::string lower;
    lower.reserve(text.size());
    // utf8proc maps code points one to one, which leaves the dotted capital I and the final sigma to us.
    for (auto it = code_points.begin(); it != code_points.end(); ++it) {
        if (*it == U'İ') {
            lower += "i\u0307";
        } else if (*it == U'Σ' && starts_with_cased_letter(std::make_reverse_iterator(it), code_points.rend()) &&
                   !starts_with_cased_letter(it + 1, code_points.end())) {
            lower += "ς";
        } else {
            append_code_point(lower, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(*it))));
        }
    }
    return lower;
}

std::string capitalize(std::string_view text) {
    if (text.empty()) return "";
    const auto first = text_prefix(text, 1);
    std::string result;
    append_code_point(
        result, static_cast<char32_t>(utf8proc_totitle(static_cast<utf8proc_int32_t>(to_code_points(first).front()))));
    return result + to_lower(text).substr(to_lower(first).size());
}

Texts split(std::string_view text, std::string_view separator) {
    Texts pieces;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

Texts split_lines(std::string_view text) {
    Texts lines;
    std::size_t begin = 0;
    for_each_code_point(text, [&](Decoded decoded, std::size_t offset) {
        if (!is_line_break(decoded.code_point)) return;
        const bool ends_crlf = decoded.code_point == U'\n' && offset > 0 && text[offset - 1] == '\r';
        if (!ends_crlf) lines.emplace_back(text.substr(begin, offset - begin));
        begin = offset + decoded.size;
    });
    if (begin < text.size()) lines.emplace_back(text.substr(begin));
    return lines;
}

std::string first_line(std::string_view text) {
    const auto trimmed = trim(text);
    return trim(trimmed.substr(0, trimmed.find('\n')));
}

Texts trimmed_non_empty(const Texts& texts) {
    Texts kept;
    for (const auto& text : texts) {
        if (auto trimmed = trim(text); !trimmed.empty()) kept.push_back(std::move(trimmed));
    }
    return kept;
}

Texts non_blank_lines(std::string_view text) {
    return trimmed_non_empty(split_lines(text));
}

std::string join(const Texts& texts, std::string_view separator) {
    std::string joined;
    for (const auto& text : texts) {
        if (&text != texts.data()) joined += separator;
        joined += text;
    }
    return joined;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

}  // namespace quillbay
