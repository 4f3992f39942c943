// The leaves of app/selectors.yaml that LinkedIn reads, with their built-in defaults. The file says what each is for.
#pragma once

#include "model/config.h"

namespace quillbay::linkedin::settings {

// The order is a priority: `collect_linkedin_cards` stops at the first selector that yields a
// card, and later ones are not tried on that page.
inline const ListSetting CARD_SELECTORS("linkedin.search", "card_selectors",
                                        {"div[role='listitem']", "li.reusable-search__result-container",
                                         "div.entity-result", "ul.reusable-search__entity-result-list > li",
                                         "div[data-chameleon-result-urn]"});
// Serves three purposes: the link inside a card, a second source for its name, and, across the
// whole page, the fallback when no container gives a card.
inline const TextSetting CARD_LINK("linkedin.search", "card_link", "a[href*='/in/']");
inline const TextSetting CARD_NAME("linkedin.search", "card_name", "span[aria-hidden='true']");
// A comma makes one selector that matches either element. Unlike the order of a list setting, the
// order of its parts gives no preference.
inline const TextSetting CARD_HEADLINE("linkedin.search", "card_headline",
                                       "div.entity-result__primary-subtitle, div.t-14.t-black");
inline const TextSetting CARD_LOCATION("linkedin.search", "card_location",
                                       "div.entity-result__secondary-subtitle, div.t-14.t-normal");
// What this finds is passed through `company_from_snippet` and used as a hint for the company, not
// kept as a summary.
inline const TextSetting CARD_SUMMARY("linkedin.search", "card_summary",
                                      "p.entity-result__summary, div.entity-result__summary");
// The last entry accepts any button whose text contains "Next", so it is the broadest and stands
// behind the more exact ones.
inline const ListSetting PAGINATION_NEXT("linkedin.search", "pagination_next",
                                         {"button.artdeco-pagination__button--next", "button[aria-label='Next']",
                                          "a[aria-label='Next']", "div.artdeco-pagination button:has-text('Next')",
                                          "button:has-text('Next')"});

// Deliberately wide, as it also matches section headings. `read_name` looks at the first eight
// matches and passes over those that `is_name_heading` refuses, such as "Experience".
inline const TextSetting NAME("linkedin.profile", "name", "main h2, main h1, h1");
// Has no built-in selector, like the two below. `extract_top_card` takes an empty selector as
// nothing to read and leaves the page alone.
inline const TextSetting HEADLINE("linkedin.profile", "headline");
inline const TextSetting LOCATION("linkedin.profile", "location");
inline const TextSetting COMPANY_TOP("linkedin.profile", "company_top");
// Three ways to the same link: part of its address, its id, or its visible text. Any one of them
// is enough.
inline const TextSetting CONTACT_INFO_BTN(
    "linkedin.profile", "contact_info_btn",
    "a[href*='overlay/contact-info'], a#top-card-text-details-contact-info, a:has-text('Contact info')");

inline const TextSetting CONTACT_ROOT("linkedin.profile", "contact_modal.root",
                                      "div[role='dialog'], div.artdeco-modal__content");
// Matches the start of the address, so only links that open a mail are found, not text that looks
// like an email.
inline const TextSetting CONTACT_EMAIL("linkedin.profile", "contact_modal.email", "a[href^='mailto:']");
inline const TextSetting CONTACT_PHONE("linkedin.profile", "contact_modal.phone", "section.ci-phone span");
inline const TextSetting CONTACT_WEBSITES("linkedin.profile", "contact_modal.websites", "section.ci-websites a");
inline const TextSetting CONTACT_ADDRESS("linkedin.profile", "contact_modal.address", "section.ci-address span");
inline const TextSetting CONTACT_IM("linkedin.profile", "contact_modal.im", "section.ci-ims span");
inline const TextSetting CONTACT_CONNECTED("linkedin.profile", "contact_modal.connected", "section.ci-connected span");
// The label is compared as a whole, so where it is worded differently only the class can match.
inline const TextSetting CONTACT_CLOSE_BTN("linkedin.profile", "contact_modal.close_btn",
                                           "button[aria-label='Dismiss'], button.artdeco-modal__dismiss");

}  // namespace quillbay::linkedin::settings
