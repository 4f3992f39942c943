/*
 * Takes web addresses apart, puts them together again and translates between plain and
 * percent-encoded text. `split_url` cuts a cleaned copy into pieces, `Url::to_string` joins such
 * pieces, and `resolve_url` uses both to combine a reference with its base. `parse_query` splits
 * on the raw delimiters first and decodes each part afterwards, so an encoded "&" inside a value
 * stays part of it.
 */
#include "base/url.h"

#include <fmt/format.h>

#include <charconv>

namespace quillbay {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_alphanumeric_or(char c, std::string_view others) {
    return is_ascii_letter(c) || (c >= '0' && c <= '9') || others.find(c) != NOT_FOUND;
}

bool is_scheme(std::string_view text) {
    return !text.empty() && is_ascii_letter(text.front()) &&
           std::ranges::all_of(text, [](char c) { return is_alphanumeric_or(c, "+-."); });
}

/// Cuts `text` at the first `delimiter` and returns what followed it.
std::string_view cut_tail(std::string_view& text, char delimiter) {
    const auto position = text.find(delimiter);
    if (position == NOT_FOUND) return {};
    const auto tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

std::string without_ignored_characters(std::string_view address) {
    // Where `char` is signed, UTF-8 bytes from 0x80 up are negative and would count as blanks
    // without the cast.
    const auto is_blank_or_control = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!address.empty() && is_blank_or_control(address.front())) address.remove_prefix(1);
    while (!address.empty() && is_blank_or_control(address.back())) address.remove_suffix(1);
    std::string kept(address);
    std::erase_if(kept, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return kept;
}

std::string remove_dot_segments(std::string_view path) {
    const auto segments = split(path, "/");
    // An absolute path begins with an empty segment that ".." must not remove: "/a/../../b" gives
    // "/b".
    const std::size_t root = path.starts_with('/') ? 1 : 0;
    Texts kept;
    for (const auto& segment : segments) {
        if (segment == ".." && kept.size() > root) kept.pop_back();
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
        } else if (&segment == &segments.back()) {
            // A final "." or ".." names a folder, so an empty segment keeps the closing slash:
            // "/a/b/.." gives "/a/".
            kept.emplace_back();
        }
    }
    return join(kept, "/");
}

}  // namespace

std::string Url::host() const {
    std::string_view host = authority;
    cut_tail(host, '\\');  // Browsers read a backslash as a slash.
    // The last "@" ends the user part. Without one, `npos + 1` wraps to 0 and nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    // A bracketed IPv6 host has colons of its own, so it returns before the port is cut:
    // "[::1]:80" gives "[::1]".
    if (host.starts_with('[')) return to_lower(host.substr(0, host.find(']') + 1));
    cut_tail(host, ':');
    return to_lower(host);
}

std::string Url::to_string() const {
    std::string address;
    if (!scheme.empty()) address += scheme + ':';
    if (!authority.empty()) address += "//" + authority + (path.empty() || path.starts_with('/') ? "" : "/");
    address += path;
    if (!query.empty()) address += '?' + query;
    if (!fragment.empty()) address += '#' + fragment;
    return address;
}

Url split_url(std::string_view address) {
    const auto cleaned = without_ignored_characters(address);
    std::string_view rest = cleaned;
    Url url;
    // The order matters: a "?" after "#" belongs to the fragment, and a ":" or "/" in the query
    // must not be read as part of the scheme or authority.
    url.fragment = cut_tail(rest, '#');
    url.query = cut_tail(rest, '?');
    if (const auto colon = rest.find(':'); colon != NOT_FOUND && is_scheme(rest.substr(0, colon))) {
        url.scheme = to_lower(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        url.authority = rest.substr(0, rest.find('/'));
        rest.remove_prefix(url.authority.size());
    }
    url.path = rest;
    return url;
}

std::string resolve_url(std::string_view base, std::string_view reference) {
    auto target = split_url(reference);
    if (!target.scheme.empty()) return std::string(reference);

    const auto origin = split_url(base);
    target.scheme = origin.scheme;
    if (!target.authority.empty()) return target.to_string();

    target.authority = origin.authority;
    if (target.path.empty()) {
        target.path = origin.path;
        if (target.query.empty()) target.query = origin.query;
    } else if (!target.path.starts_with('/')) {
        // The last segment of the base gives way to the reference: "c" on "/a/b" becomes "/a/c".
        target.path.insert(0, origin.path, 0, origin.path.rfind('/') + 1);
    }
    target.path = remove_dot_segments(target.path);
    return target.to_string();
}

bool is_within_domain(std::string_view host, std::string_view domain) {
    // The dot keeps "notexample.com" out of "example.com". Equal texts are settled first, so here
    // the host is longer and the index stays in range.
    return host == domain || (host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both digits must be there and be consumed, so "%4G" and a final "%4" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    // Done only now because one character can span several escapes, as in "%C3%A9".
    return sanitize_utf8(bytes);
}

std::string percent_encode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char c : text) {
        if (is_alphanumeric_or(c, "-._~") || keep.find(c) != NOT_FOUND) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string form_decode(std::string_view text) {
    // Before decoding, so that "%2B" still ends as a plus sign.
    return percent_decode(replace_all(text, "+", " "));
}

std::string form_encode(std::string_view text) {
    // A real "+" is "%2B" by the time the kept blanks turn into "+": "a b+c" gives "a+b%2Bc".
    return replace_all(percent_encode(text, " "), " ", "+");
}

QueryPairs parse_query(std::string_view query) {
    QueryPairs pairs;
    for (const auto& pair : split(query, "&")) {
        if (pair.empty()) continue;
        std::string_view key = pair;
        // Only the first "=" divides: "a=b=c" has the value "b=c".
        const auto value = cut_tail(key, '=');
        pairs.emplace_back(form_decode(key), form_decode(value));
    }
    return pairs;
}

std::string build_query(const QueryPairs& pairs) {
    Texts encoded;
    for (const auto& [key, value] : pairs) encoded.push_back(form_encode(key) + '=' + form_encode(value));
    return join(encoded, "&");
}

OptionalText query_value(std::string_view query, std::string_view key) {
    for (auto& [name, value] : parse_query(query)) {
        if (name == key && !value.empty()) return std::move(value);
    }
    return std::nullopt;
}

}  // namespace quillbay
