// The two texts of the window "How To Use". What stands between « and » is highlighted.
#pragma once

#include <string_view>

namespace quillbay::gui {

// The raw literal keeps each line break and blank line as typed, and the text widget wraps by
// words on top of that when a line is too long for the window. The text starts right after the
// opening parenthesis, as a break there would put an empty line at the top. A closing parenthesis
// followed by a straight double quote would end the literal, so neither text may contain that
// pair. A highlighted passage may run over a line break, as in step 2, but each opening mark needs
// its closing one.
inline constexpr std::string_view USER_GUIDE_TEXT = R"(Quillbay Lite User Guide

You search in a real Google
Chrome window; Lite reads the results you see and exports filtered leads.

────────────────────────────────────────
Getting started
────────────────────────────────────────
1. Choose a bot type.
2. «For LinkedIn and Facebook, strongly recommended: create a new dedicated
   account and sign in with that—not your personal or primary work account.»
3. Search and apply filters yourself in Chrome until results look right.
4. Click Start in Quillbay Lite. Do not click, switch pages, minimize, or close
   Chrome while scraping.
5. When the crawl finishes or you click Stop, use filters, then Export.

Tip: Set the site language to English (United States where available) for best
field matching.

────────────────────────────────────────
Google Maps
────────────────────────────────────────
• Chrome opens Google Maps. Search for businesses (place type + area).
• When the left results list is visible, click Start.
• Quillbay scrolls listings, opens each place, and fills Maps columns.

────────────────────────────────────────
Google Business (Local)
────────────────────────────────────────
• Chrome opens Google Search. Example: “Restaurants in New York, NY”, then Enter.
• Wait until the left listing list and a detail panel are visible.
• Click Start and set a record limit.

────────────────────────────────────────
LinkedIn (People) / Facebook (Pages)
────────────────────────────────────────
• «Use a dedicated account — not your personal or primary work account.»
• Keep language English. Scrape modest batches and respect platform rules.

────────────────────────────────────────
Filters and export
────────────────────────────────────────
• Use the toolbar to narrow by email, phone, website, unclaimed, rating, reviews,
  or free-text search.
• Export writes only the currently filtered rows.
)";

// Follows the same conventions as the guide, but its section titles are plain lines without rules
// around them. Three passages are marked: the advice to use a separate account, the statement on
// who bears the account risk, and the one on liability. Marks are part of the string, so an edit
// that moves a sentence has to move its marks along with it. Being `inline`, both constants are
// one object each across all the sources that include this header, and a view of them stays valid
// for the whole run.
inline constexpr std::string_view DISCLAIMER_TEXT = R"(Disclaimer

Quillbay Lite helps you collect publicly visible business and profile information
that appears in your own Chrome session. You are solely responsible for how you
use this software and the data you obtain.

Terms of service and the law
You must comply with the terms of service of Google, LinkedIn, Facebook, and any
other site you open with Quillbay, plus all applicable laws and regulations in
your jurisdiction (including privacy, marketing, and data-protection rules).
Respect website robots rules and posted terms when visiting business websites
for enrichment.

Intended use
Quillbay is intended for personal, research, and legitimate business lead
workflows where you have a lawful basis to process the data. It is not a license
to spam, harass, scrape beyond platform limits, or bypass access controls.

Account and access risk
Sites may block, throttle, challenge, suspend, or permanently ban accounts that
automate browsing or collect data at high volume. «For LinkedIn and Facebook we
strongly recommend creating a new dedicated account solely for Quillbay and
never signing in with your personal or primary work account.»

«If you choose to use a personal, work, or otherwise important account and that
account is restricted, suspended, or banned, Ferngrove / Quillbay are not
responsible. Account risk is entirely yours.» Keep volumes modest and accept that
layouts change and scrapers can fail without notice.

No warranties
Data may be incomplete, outdated, or incorrect. Enrichment depends on third-party
websites and is best-effort. The software is provided as-is, without warranty of
any kind. «Ferngrove / Quillbay are not liable for account bans (including bans
on personal accounts), legal claims, lost profits, or other damages arising from
your use of the tool.»

By using Quillbay Lite you acknowledge this disclaimer and agree that compliance
and data use decisions remain yours alone.
)";

}  // namespace quillbay::gui
