#include <fmt/format.h>
#include <httplib.h>
#include <xlsxwriter.h>

#include "base/overloaded.h"
#include "bench.h"
#include "enrichment/contact_details.h"
#include "enrichment/website_crawler.h"
#include "export/exporter.h"
#include "fixtures/environment.h"
#include "fixtures/fast_clock.h"
#include "model/field_selection.h"
#include "playwright/driver.h"
#include "sites/stand_in_server.h"

namespace quillbay::bench {
namespace {

/// Long runs of what could begin an address or a link. The real ones come last, so that all of it is read.
std::string hostile_page(std::size_t size) {
    std::string page(size * 2 / 5, 'a');
    for (const std::string_view piece : {"a@", "a.", " logo@2x.png", " https://www.", "x@a-"}) {
        for (const auto end = page.size() + size * 3 / 25; page.size() < end;) page += piece;
    }
    return page + " hello@harbour.test https://www.facebook.com/harbour";
}

void write_with_a_bare_loop(const std::vector<Record>& records, const Columns& columns, const char* file) {
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    auto* workbook = workbook_new_opt(file, &options);
    auto* sheet = workbook_add_worksheet(workbook, nullptr);
    for (lxw_row_t row = 0; row < records.size(); ++row) {
        for (lxw_col_t column = 0; column < columns.size(); ++column) {
            std::visit(
                Overloaded{
                    [](std::monostate) {},
                    // The view is of a whole std::string, and so ends in a NUL.
                    [&](std::string_view text) { worksheet_write_string(sheet, row, column, text.data(), nullptr); },
                    [&](auto number) { worksheet_write_number(sheet, row, column, double(number), nullptr); },
                },
                columns[column].read(records[row]));
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("The bare workbook was not written.");
}

}  // namespace

Result enrichment_of_slow_sites() {
    constexpr auto IDEAL = 2s;
    test::StandInServer server;
    server.on("*", [&](const auto&, auto& response) {
        server.stall(250ms);
        response.set_content("hello@harbour.test", "text/html");
    });
    std::vector<Listing> listings(64);
    for (std::size_t i = 0; i < listings.size(); ++i) listings[i].website = fmt::format("http://shop{}.sites.test/", i);

    const playwright::Driver driver;
    const auto requests = driver.new_request_context();
    const auto time = test::time_of([&] { enrich_listings(listings, requests); });
    if (!std::ranges::all_of(listings, has_text, &Listing::email)) throw std::runtime_error("A site was not read.");
    return {"Enriching 64 sites that answer after 250 ms against the ideal 2 s", time / IDEAL, 1.25, "times",
            fmt::format("{:.2f} s", time.count())};
}

Result scan_of_a_hostile_page() {
    const auto scan = [](std::size_t size) {
        return [page = hostile_page(size)] {
            Listing listing;
            read_contact_details(page, listing);
            if (listing.email != "hello@harbour.test") throw std::runtime_error("The page was not read to its end.");
        };
    };
    const auto [large, small] = alternating_medians(9, timed(scan(5'000'000)), timed(scan(500'000)));
    return {"Scanning a hostile 5 MB page against a 0.5 MB one", large / small, 12, "times",
            fmt::format("{:.1f} ms against {:.1f} ms", large / 1ms, small / 1ms)};
}

Result excel_against_a_bare_loop() {
    std::vector<Record> records;
    for (int i = 0; i < 10'000; ++i) records.emplace_back(full_listing(i));
    const auto columns = column_order_for_mode(Mode::Maps);
    const test::TempDir folder;

    const auto [ours, bare] = alternating_medians(
        5, timed([&] { export_records(pointers_to(records), folder / "ours.xlsx", columns, false); }),
        timed([&] { write_with_a_bare_loop(records, columns, (folder / "bare.xlsx").c_str()); }));
    return {"Excel export of 10,000 x 55 cells against a bare libxlsxwriter loop", ours / bare, 1.5, "times",
            fmt::format("{:.2f} s against {:.2f} s", ours.count(), bare.count())};
}

}  // namespace quillbay::bench
