// Which fields a run reads and an export writes.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "model/columns.h"

namespace quillbay {

using HeaderSet = std::set<std::string, std::less<>>;

/// The export headers that the user wants; none means all of them.
using WantedHeaders = std::optional<HeaderSet>;

/// Whether at least one of the headers is wanted.
template <class... Names>
bool wanted(const WantedHeaders& headers, const Names&... names) {
    return !headers || (headers->contains(names) || ...);
}

/// Whether a weekday or "Hours_Info" is wanted.
bool needs_weekly_hours(const WantedHeaders& headers);

/// Whether a field is wanted that only the business's website can give.
bool needs_enrichment(const WantedHeaders& headers);

/// The mode's columns that are wanted, and always "id", "Name" and "Status". A photo's address brings
/// "Saved_Image_Name" with it.
Columns column_order_for_mode(Mode mode, const WantedHeaders& selected_headers = std::nullopt);

/// One check box of the field selection. Its id is its one header, except for the item of the seven weekdays.
struct FieldItem {
    std::string id;
    std::string label;
    Texts headers;
};

/// The mode's catalogue, in display order.
std::vector<FieldItem> items_for_mode(Mode mode);

/// The ids of the items that cannot be deselected.
Texts required_field_ids_for_mode(Mode mode);

}  // namespace quillbay
