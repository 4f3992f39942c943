#include "gui/mode_texts.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view RAIL_TIPS_MAPS =
    "Chrome opens Google Maps. Search for businesses in that window. When the results list is shown, click Start.\n\n"
    "Set Google Maps to English (United States).\n";

constexpr std::string_view RAIL_TIPS_LOCAL =
    "Chrome opens Google Search. Enter a query (for example, Restaurants in New York, NY) and press Enter. When the "
    "left listing list and a detail panel are visible, click Start and set the record limit.\n\n"
    "Set Google to English (United States).\n";

constexpr std::string_view RAIL_TIPS_LINKEDIN =
    "Chrome opens LinkedIn. Sign in, search for people, and apply any filters you need. When results are shown, click "
    "Start and set the crawler options.\n\n"
    "Set LinkedIn to English.\n"
    "«Use a new/secondary account — do not use your primary LinkedIn account.»\n";

constexpr std::string_view RAIL_TIPS_FACEBOOK =
    "Chrome opens Facebook. Sign in and search for your keyword. Pages is applied automatically; add filters if you "
    "want. When results are shown, click Start and set delay and page limit. Each page opens in a new tab.\n\n"
    "Set Facebook to English.\n"
    "«Use a new/secondary account — do not use your primary Facebook account.»\n";

constexpr std::string_view RAIL_TIPS_OF_ALL_MODES =
    "Do not click, switch pages, minimize, or close Chrome while scraping.\n"
    "Export is enabled when the crawl finishes or is stopped.";

std::string_view own_rail_tips(Mode mode) {
    switch (mode) {
        case Mode::Local: return RAIL_TIPS_LOCAL;
        case Mode::LinkedIn: return RAIL_TIPS_LINKEDIN;
        case Mode::Facebook: return RAIL_TIPS_FACEBOOK;
        case Mode::Maps: break;
    }
    return RAIL_TIPS_MAPS;
}

}  // namespace

std::string rail_tips_for_mode(Mode mode) {
    return std::string(own_rail_tips(mode)).append(RAIL_TIPS_OF_ALL_MODES);
}

Texts switch_notes_for_mode(Mode mode) {
    switch (mode) {
        case Mode::Local: return {"Google Business table uses listing columns (not the full Maps schema)."};
        case Mode::LinkedIn:
            return {"LinkedIn table uses profile columns (Experience, Education, Skills, etc.).",
                    "💡 Recommendation: Use a secondary/dedicated LinkedIn account for lead scraping."};
        case Mode::Facebook:
            return {"Facebook table uses Pages columns (Title, URL, contact, followers).",
                    "Set Facebook language to English. Do not touch or minimize Chrome while scraping."};
        case Mode::Maps: break;
    }
    return {};
}

}  // namespace quillbay::gui
