#include "scraper/maps/opening_hours.h"

#include "base/guard.h"
#include "scraper/clean_text.h"
#include "scraper/maps/settings.h"
#include "scraper/maps/text_rules.h"

namespace quillbay::maps {
namespace {

constexpr std::string_view WEEKLY_TABLE = "table.eK4R0e, table[class*='eK4R0e'], div.t3b7ae";
constexpr std::string_view ROWS_WITHOUT_TABLE = "tr.y0skT, tr.WvfeUd";

std::vector<Locator> weekly_rows(const Page& page) {
    const auto dropdown = page.locator(settings::HOURS_DROPDOWN.get()).first();
    const auto table = page.locator(WEEKLY_TABLE).first();
    if (!table.locator("tr").exists() && dropdown.exists()) {
        guarded([&] {
            dropdown.click({.timeout = 2s});
            pause_for(0.6s);
        });
    }
    return (table.exists() ? table.locator("tr") : page.locator(ROWS_WITHOUT_TABLE)).all();
}

}  // namespace

void extract_hours(const Page& page, Listing& listing) {
    guarded([&] {
        const auto rows = weekly_rows(page);
        for (const auto& row : rows) {
            if (auto parsed = parse_hours_row(row.inner_text())) listing.*parsed->day->field = std::move(parsed->hours);
        }
        if (!rows.empty() && !has_text(listing.hours_info)) {
            listing.hours_info = clean_text(join(non_blank_lines(rows.front().inner_text()), " "));
        }
    });
}

}  // namespace quillbay::maps
