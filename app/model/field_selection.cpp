#include "model/field_selection.h"

namespace quillbay {
namespace {

constexpr std::array<std::string_view, 1> REQUIRED_FIELD_IDS{"Name"};

bool is_weekday(std::string_view header) {
    return std::ranges::find(WEEKDAYS, header, &Weekday::header) != WEEKDAYS.end();
}

}  // namespace

bool needs_weekly_hours(const WantedHeaders& headers) {
    return wanted(headers, "Hours_Info") ||
           std::ranges::any_of(WEEKDAYS, [&](const Weekday& day) { return wanted(headers, day.header); });
}

bool needs_enrichment(const WantedHeaders& headers) {
    return wanted(headers, "Email", "Facebook", "Twitter", "Instagram", "Youtube", "LinkedIn", "Tiktok", "Pinterest",
                  "GooglePlus");
}

Columns column_order_for_mode(Mode mode, const WantedHeaders& selected_headers) {
    Columns columns;
    for (const auto& column : all_columns(mode)) {
        if (wanted(selected_headers, column.header) || is_one_of(column.header, {"id", "Name", "Status"}) ||
            (column.header == "Saved_Image_Name" && wanted(selected_headers, "Top_Image_URL", "Picture"))) {
            columns.push_back(column);
        }
    }
    return columns;
}

std::vector<FieldItem> items_for_mode(Mode mode) {
    std::vector<FieldItem> items;
    for (const auto& column : all_columns(mode)) {
        if (is_one_of(column.header, {"id", "Saved_Image_Name", "Status"})) continue;
        if (!is_weekday(column.header)) {
            items.push_back({std::string(column.header), std::string(column.label)});
        } else if (column.header == WEEKDAYS.front().header) {
            items.push_back({"Hours_By_Day", "Hours by day"});
        }
        items.back().headers.emplace_back(column.header);
    }
    // The page's name leads the list, although its address leads the file.
    if (mode == Mode::Facebook) std::swap(items[0], items[1]);
    return items;
}

Texts required_field_ids_for_mode(Mode mode) {
    Texts ids;
    for (const auto& column : all_columns(mode)) {
        if (is_one_of(column.header, REQUIRED_FIELD_IDS)) ids.emplace_back(column.header);
    }
    return ids;
}

}  // namespace quillbay
