// The values that go into page scripts and come out of them. Include this wherever a script is evaluated.
//
// A page can return anything, so the readers never fail: a value of the wrong shape counts as no data.
#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "base/text.h"
#include "playwright/common.h"

namespace quillbay::playwright {

/// The member of an object; null when it is missing or `value` is no object.
const Json& member(const Json& value, std::string_view key);

/// The elements of an array; none for anything else.
std::span<const Json> as_list(const Json& value);

/// The text; empty for anything else.
std::string as_text(const Json& value);

/// The texts among the elements of an array.
Texts as_texts(const Json& value);

/// Whether the value is `true` itself.
bool is_true(const Json& value);

/// The parameters of a call that evaluates `script` with `argument`.
Json script_params(std::string_view script, const Json& argument);

/// The plain value in the result of such a call. Whatever JSON cannot hold becomes null.
Json script_result(const Json& result);

}  // namespace quillbay::playwright
