#pragma once

#include "model/config.h"
#include "scraper/page_reading.h"

namespace quillbay::local {

/// The title by which the box is found. The page scripts have their own copy, in prelude.js.
inline constexpr std::string_view DETAIL_TITLE = "h2.BK5CCe, h2.pb3iw";

/// The row of the list whose place was last clicked.
inline constexpr std::string_view LIST_ROW = "div.VkpGBb, div.uMdZh";
inline constexpr std::string_view SELECTED_CARD = "div.rllt__local-item-selected";

inline constexpr std::string_view ADDRESS_LABEL = "Place location";
inline constexpr std::string_view WEBSITE_LABEL = "Place website";

/// The box beside the list that shows one place. A click on a row rebuilds it, so make a new one after each.
/// What is missing or cannot be read, also for want of a box, is none.
class DetailBox {
public:
    explicit DetailBox(Page page);

    const Page& page() const { return page_; }
    const Locator& panel() const { return panel_; }

    /// Of the first match inside the box. An empty selector matches nothing.
    OptionalText text_of(const TextSetting& selector) const;
    OptionalText link_of(const TextSetting& selector) const;

    /// The value of the row with this label inside the box.
    OptionalText labelled_value(std::string_view label) const;

    /// The same from the rows around the title, some of which may lie outside `panel`.
    OptionalText labelled_value_near_title(std::string_view label) const;

    /// The first of the two.
    OptionalText any_labelled_value(std::string_view label) const;

private:
    Page page_;
    Locator panel_;
};

}  // namespace quillbay::local
