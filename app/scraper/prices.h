// Prices as Google writes them: an amount with a currency mark in front. They are returned as the page has them.
#pragma once

#include "base/text.h"

namespace quillbay {

/// The first price, or the word Free.
OptionalText find_price(std::string_view text);

/// The first price, with its upper bound when it has one: "RM 20–40".
OptionalText find_price_range(std::string_view text);

}  // namespace quillbay
