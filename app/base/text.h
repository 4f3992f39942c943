// Text is UTF-8 in a std::string everywhere. Whatever comes in from outside passes `sanitize_utf8` first; should a
// stray byte get through, the functions here read it as U+FFFD.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbay {

using OptionalText = std::optional<std::string>;
using Texts = std::vector<std::string>;

/// Whether there is a text and it is not empty.
inline bool has_text(const OptionalText& text) {
    return text && !text->empty();
}

/// The text, or none when it is empty.
inline OptionalText non_empty(std::string text) {
    return text.empty() ? std::nullopt : OptionalText(std::move(text));
}

/// Stores what was found, unless that is nothing.
inline void replace_if_found(OptionalText& field, OptionalText found) {
    if (has_text(found)) field = std::move(found);
}

/// The same, but only in a field that has no text yet.
inline void fill_if_empty(OptionalText& field, OptionalText found) {
    if (!has_text(field)) replace_if_found(field, std::move(found));
}

bool is_valid_utf8(std::string_view bytes);

/// The bytes with each malformed sequence replaced by U+FFFD.
std::string sanitize_utf8(std::string_view bytes);

std::u32string to_code_points(std::string_view text);
void append_code_point(std::string& text, char32_t code_point);

/// The number of code points.
std::size_t text_length(std::string_view text);

/// The first `count` code points.
std::string text_prefix(std::string_view text, std::size_t count);

/// Unicode white space, and the separators U+001C to U+001F.
bool is_space(char32_t code_point);

/// The text without white space at its ends.
std::string trim(std::string_view text);

/// The text without any of the code points of `characters` at its ends.
std::string trim(std::string_view text, std::string_view characters);

/// The trimmed text with one blank for each run of white space, line breaks included.
std::string collapse_spaces(std::string_view text);

/// Full Unicode lower-casing.
std::string to_lower(std::string_view text);

/// The first code point in title case, and the rest in lower case.
std::string capitalize(std::string_view text);

/// The pieces between the separators, empty ones included.
Texts split(std::string_view text, std::string_view separator);

/// The lines, at every Unicode line break. A break at the very end starts no further line.
Texts split_lines(std::string_view text);

/// The trimmed text up to its first line feed, trimmed again.
std::string first_line(std::string_view text);

/// Each text trimmed, without those that are then empty.
Texts trimmed_non_empty(const Texts& texts);

/// The trimmed lines that are not empty.
Texts non_blank_lines(std::string_view text);

std::string join(const Texts& texts, std::string_view separator);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Whether the text contains at least one of the pieces.
template <class Pieces = std::initializer_list<std::string_view>>
bool contains_any(std::string_view text, const Pieces& pieces) {
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return contains(text, piece); });
}

/// Whether the text equals one of the choices.
template <class Choices = std::initializer_list<std::string_view>>
bool is_one_of(std::string_view text, const Choices& choices) {
    return std::ranges::find(choices, text) != std::end(choices);
}

}  // namespace quillbay
