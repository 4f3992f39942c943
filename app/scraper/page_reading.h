// Reads and waits that never fail, so that one missing, hidden or slow element costs one field and no more. Each
// takes the first match. A read does not wait for an element that is not there.
#pragma once

#include "playwright/page.h"

namespace quillbay {

using playwright::ElementState;
using playwright::Locator;
using playwright::Page;

/// Waits until the element is in that state, or gives up quietly.
void soft_wait(const Locator& matches, ElementState state, Milliseconds timeout);

/// The shown text, through `clean_text`.
OptionalText safe_text(const Locator& matches, Milliseconds timeout = 3s);

/// The attribute exactly as written, also when it is empty.
OptionalText safe_attr(const Locator& matches, std::string_view attribute, Milliseconds timeout = 3s);

/// Whether the shown text contains `text`.
bool shows_text(const Locator& matches, std::string_view text, Milliseconds timeout = playwright::DEFAULT_TIMEOUT);

/// The first `limit` matches.
std::vector<Locator> first_matches(const Locator& matches, int limit);

}  // namespace quillbay
