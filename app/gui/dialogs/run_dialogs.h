// The modal questions around a run. Each waits for its answer, gives none when it is cancelled, and throws
// tk::ApplicationClosed when the program ends meanwhile.
#pragma once

#include "model/field_settings.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// The question at start-up, when the parent is still one pixel square.
std::optional<Mode> ask_bot_mode(const tk::Window& parent);

struct LimitQuestion {
    std::string_view title = "Records to scrape";
    std::string_view prompt;
    std::size_t proposed = 0;
    std::optional<std::size_t> warn_above;  ///< A higher answer must be confirmed.
};

/// A whole number of at least 1.
std::optional<std::size_t> ask_record_limit(const tk::Window& parent, const LimitQuestion& question);

/// Whether to open the contact information of each LinkedIn profile.
std::optional<bool> ask_contact_info(const tk::Window& parent);

/// The pause between LinkedIn profiles.
std::optional<DelayRange> ask_profile_delay(const tk::Window& parent);

/// The pause between Facebook pages.
std::optional<DelayRange> ask_facebook_delay(const tk::Window& parent);

struct CrawlSummary {
    bool stopped = false;
    std::size_t total = 0;
    std::size_t added = 0;
};

void show_crawl_complete_dialog(const tk::Window& parent, const CrawlSummary& summary);

/// Lets the user choose the mode's fields, and tells whether a choice was stored in `settings`.
bool customize_fields(const tk::Window& parent, Mode mode, ExtractFieldSettings& settings);

}  // namespace quillbay::gui
