// Web addresses as real pages hold them. Nothing here rejects a text: blanks, stray "%" and brackets pass through.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace quillbay {

/// The five pieces of RFC 3986, without their delimiters and not decoded. A missing piece is empty.
struct Url {
    std::string scheme;  ///< In lower case.
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;

    /// The host that a browser would contact, in lower case: the authority without user and port.
    std::string host() const;

    /// Whether the scheme is http or https.
    bool is_web() const { return scheme == "http" || scheme == "https"; }

    std::string to_string() const;
};

/// Like a browser, this first drops blanks and control characters at the ends, and tabs and line breaks anywhere.
Url split_url(std::string_view address);

/// The text before the first "#".
inline std::string without_fragment(std::string_view address) {
    return std::string(address.substr(0, address.find('#')));
}

/// The address that `reference` leads to from a page at `base`.
std::string resolve_url(std::string_view base, std::string_view reference);

/// Whether `host` is `domain` or one of its sub-domains. Both are in lower case.
bool is_within_domain(std::string_view host, std::string_view domain);

/// Decodes "%XX" as UTF-8. Malformed bytes become U+FFFD; any other "%" stays.
std::string percent_decode(std::string_view text);

/// Encodes everything but ASCII letters, digits, "-._~" and the characters of `keep`.
std::string percent_encode(std::string_view text, std::string_view keep = "");

/// The same two with "+" for a blank, as in a query.
std::string form_decode(std::string_view text);
std::string form_encode(std::string_view text);

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

/// The decoded keys and values in their order, those without a value included.
QueryPairs parse_query(std::string_view query);
std::string build_query(const QueryPairs& pairs);

/// The first value of `key` that is not empty, decoded.
OptionalText query_value(std::string_view query, std::string_view key);

}  // namespace quillbay
