// The leaves of app/selectors.yaml that Maps reads, with their built-in defaults. The file says what each is for.
#pragma once

#include "model/config.h"

namespace quillbay::maps::settings {

inline const TextSetting SEARCH_INPUT("search", "input_selector");
inline const TextSetting FEED("results_feed", "css_fallback", "div[role='feed']");
inline const TextSetting CARD_LINK("result_card", "name_selector", "a.hfpxzc");
inline const TextSetting END_OF_LIST_TEXT("result_card", "end_of_list_text", "You've reached the end of the list");

inline const NumberSetting MAX_ATTEMPTS("retry", "max_attempts", 3);
inline const NumberSetting BACKOFF_BASE_SECONDS("retry", "backoff_base_seconds", 1.5);

inline const TextSetting TITLE("detail_pane", "title", "h1.DUwDvf");
inline const TextSetting CATEGORY("detail_pane", "category", "button.DkEaL");
inline const TextSetting ADDRESS_BUTTON("detail_pane", "address_button", "button[data-item-id='address']");
inline const TextSetting PHONE_BUTTON("detail_pane", "phone_button", "button[data-item-id^='phone:tel:']");
inline const TextSetting WEBSITE_LINK("detail_pane", "website_link", "a[data-item-id='authority']");
inline const TextSetting PLUS_CODE_BUTTON("detail_pane", "plus_code_button", "button[data-item-id='oloc']");
inline const TextSetting RATING_TEXT("detail_pane", "rating_text", "div.F7nice");
inline const TextSetting CLAIMED_TEXT_HINT("detail_pane", "claimed_text_hint", "Claim this business");
inline const TextSetting SUB_TITLE("detail_pane", "sub_title", "div.LBgpqf");
inline const TextSetting PRICING("detail_pane", "pricing", "span.mgr77e");
inline const TextSetting DESCRIPTION("detail_pane", "description", "div.PYvSYb");
inline const TextSetting HOURS_STATUS("detail_pane", "hours_status", "div.MkV9");
inline const TextSetting HOURS_DROPDOWN(
    "detail_pane", "hours_dropdown",
    "button[data-item-id='oh'], button[aria-label*='hours'], button[aria-label*='Hours'], button[aria-label*='Open'], "
    "button[aria-label*='Closed'], div.MkV9 button, div.MkV9");
inline const TextSetting TOP_IMAGE("detail_pane", "top_image", "button.aoRNLd img");
inline const ListSetting TOP_IMAGE_FALLBACKS("detail_pane", "top_image_fallbacks");
inline const TextSetting PHOTO_TAGS("detail_pane", "photo_tags", "div.Qi3Lb");
inline const TextSetting MENU_URL("detail_pane", "menu_url", "a[data-item-id='menu']");
inline const TextSetting SERVICES("detail_pane", "services", "div.LTs0Pb");
inline const TextSetting LOCATED_IN("detail_pane", "located_in", "a[data-item-id='located-in']");
inline const TextSetting AMENITIES("detail_pane", "amenities", "div.e2moi");
inline const TextSetting ATTRIBUTES("detail_pane", "attributes", "div.M37doe");
inline const TextSetting EXTERNAL_URLS("detail_pane", "external_urls", "a[data-item-id^='url']");

inline const TextSetting REVIEWS_TAB(
    "tabs", "reviews_tab", "button[role='tab'][aria-label*='Reviews'], button[role='tab']:has-text('Reviews')");
inline const TextSetting TICKETS_TAB(
    "tabs", "tickets_tab", "button[role='tab'][aria-label*='Tickets'], button[role='tab']:has-text('Tickets')");
inline const TextSetting ADMISSION_CONTAINER("tickets", "admission_container",
                                             "div[aria-label*='Admission'], div:has-text('Admission')");

}  // namespace quillbay::maps::settings
