// Regular expressions in PCRE2's syntax. \d, \w, \s, \b and caseless matching are Unicode-aware, and \uXXXX names a
// code point. A Regex never changes once it is made, so a constant one serves all threads.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace quillbay {

/// A malformed pattern, or a search that ran into the library's limits.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One match. It owns its texts, so it may outlive the text that was searched.
struct Match {
    std::size_t begin = 0;  ///< Byte offsets of the whole match.
    std::size_t end = 0;
    Texts groups;  ///< Group 0 is the whole match; a group that took no part is empty.

    const std::string& operator[](std::size_t group) const { return groups.at(group); }
};

class Regex {
public:
    enum class Case { Sensitive, Ignore };

    /// Other flags go into the pattern: (?m) for multi-line, (?s) for a dot that takes line feeds.
    explicit Regex(std::string_view pattern, Case letter_case = Case::Sensitive);

    /// The first match at or after the byte offset `from`. Look-behinds and \b still see the text before it.
    std::optional<Match> search(std::string_view text, std::size_t from = 0) const;

    /// The match that begins at the start of the text.
    std::optional<Match> match(std::string_view text) const;

    /// The match that spans the whole text.
    std::optional<Match> full_match(std::string_view text) const;

    /// The match that follows `previous` in the same text.
    std::optional<Match> search_next(std::string_view text, const Match& previous) const;

    /// Every match, from left to right and without overlaps.
    std::vector<Match> search_all(std::string_view text) const;

    /// The text of one group of the first match.
    OptionalText capture(std::string_view text, std::size_t group = 1) const;

    /// The text with every match replaced. The replacement is plain text.
    std::string replace_all(std::string_view text, std::string_view replacement) const;

    /// The pieces between the matches, empty ones included.
    Texts split(std::string_view text) const;

    /// A pattern that matches exactly this text.
    static std::string escape(std::string_view text);

private:
    std::optional<Match> run(std::string_view text, std::size_t from, unsigned options) const;

    struct Code;
    std::shared_ptr<const Code> code_;
};

inline constexpr auto IGNORE_CASE = Regex::Case::Ignore;

}  // namespace quillbay
