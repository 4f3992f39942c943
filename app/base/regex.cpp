#include "base/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <array>

namespace quillbay {
namespace {

std::string error_text(int code) {
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char*>(buffer.data());
}

/// The library rejects a null pointer, which an empty view may hold.
PCRE2_SPTR bytes_of(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Regex::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(std::string_view pattern, Case letter_case) {
    // MATCH_INVALID_UTF also spares the validation of the whole text that would precede every single search.
    const unsigned options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_MATCH_INVALID_UTF |
                             (letter_case == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    Code code{{pcre2_compile(bytes_of(pattern), pattern.size(), options, &error, &offset, nullptr), pcre2_code_free}};
    if (!code.compiled) throw RegexError(fmt::format("Bad pattern {} at {}: {}", pattern, offset, error_text(error)));
    pcre2_jit_compile(code.compiled.get(), PCRE2_JIT_COMPLETE);  // Where this fails, the interpreter serves.
    code_ = std::make_shared<const Code>(std::move(code));
}

std::optional<Match> Regex::run(std::string_view text, std::size_t from, unsigned options) const {
    if (from > text.size()) return std::nullopt;
    const auto* compiled = code_->compiled.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled, nullptr), pcre2_match_data_free);
    if (!data) throw std::bad_alloc();

    const auto attempt = [&](unsigned flags) {
        return pcre2_match(compiled, bytes_of(text), text.size(), from, flags, data.get(), nullptr);
    };
    int result = attempt(options);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = attempt(options | PCRE2_NO_JIT);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result < 0) throw RegexError(error_text(result));

    const auto* offsets = pcre2_get_ovector_pointer(data.get());
    Match found{offsets[0], offsets[1], Texts(pcre2_get_ovector_count(data.get()))};
    for (std::size_t group = 0; group < static_cast<std::size_t>(result); ++group) {
        const auto begin = offsets[2 * group];
        if (begin != PCRE2_UNSET) found.groups[group] = text.substr(begin, offsets[2 * group + 1] - begin);
    }
    return found;
}

std::optional<Match> Regex::search(std::string_view text, std::size_t from) const {
    return run(text, from, 0);
}

std::optional<Match> Regex::match(std::string_view text) const {
    // The library would anchor after a malformed byte too.
    auto found = run(text, 0, PCRE2_ANCHORED);
    return found && found->begin == 0 ? found : std::nullopt;
}

std::optional<Match> Regex::full_match(std::string_view text) const {
    auto found = run(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    return found && found->begin == 0 && found->end == text.size() ? found : std::nullopt;
}

std::optional<Match> Regex::search_next(std::string_view text, const Match& previous) const {
    return run(text, previous.end, previous.begin == previous.end ? PCRE2_NOTEMPTY_ATSTART : 0);
}

std::vector<Match> Regex::search_all(std::string_view text) const {
    std::vector<Match> matches;
    for (auto found = search(text); found; found = search_next(text, matches.back())) {
        matches.push_back(std::move(*found));
    }
    return matches;
}

OptionalText Regex::capture(std::string_view text, std::size_t group) const {
    const auto found = search(text);
    return found ? OptionalText((*found)[group]) : std::nullopt;
}

std::string Regex::replace_all(std::string_view text, std::string_view replacement) const {
    return join(split(text), replacement);
}

Texts Regex::split(std::string_view text) const {
    Texts pieces;
    std::size_t begin = 0;
    for (auto found = search(text); found; found = search_next(text, *found)) {
        pieces.emplace_back(text.substr(begin, found->begin - begin));
        begin = found->end;
    }
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

std::string Regex::escape(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (contains(R"(\^$.|?*+()[]{}-)", {&c, 1})) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace quillbay
