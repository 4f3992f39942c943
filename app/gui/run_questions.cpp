/*
 * Asks the user for the settings of a run, by a chain of dialogs that depends on the mode.
 * ask_run_options makes options that hold just the mode, ask picks the chain, and answered stores
 * each reply and reports whether the chain may go on. One cancelled dialog ends the chain and
 * discards the replies given before it.
 */
#include "gui/run_questions.h"

#include "gui/dialogs/run_dialogs.h"

namespace quillbay::gui {
namespace {

constexpr LimitQuestion LOCAL_LIMIT{
    .prompt =
        "How many records do you want to scrape for this search?\n\n"
        "Google Business / Places usually returns around 100 results per query across pages. Values above 100 often "
        "find nothing more.",
    .proposed = 100,
    .warn_above = 100};

constexpr LimitQuestion LINKEDIN_LIMIT{
    .prompt =
        "How many records do you want to scrape for this search?\n\n"
        "LinkedIn usually caps free People search around 100 results per run. Keep this at 100 or lower.",
    .proposed = 50,
    .warn_above = 100};

constexpr LimitQuestion FACEBOOK_LIMIT{
    .title = "Pages to crawl",
    .prompt =
        "How many Facebook pages do you want to crawl? The results list is scrolled as needed (about 12 listings per "
        "scroll). Default is 50. Raise the limit to crawl more.",
    .proposed = 50};

/// Stores the answer, and tells whether there was one.
template <class Option, class Answer>
bool answered(Option& option, const std::optional<Answer>& answer) {
    // A cancelled dialog leaves the option at its former value, and the false result stops the
    // caller's chain.
    if (answer) option = *answer;
    return answer.has_value();
}

bool ask(const tk::Window& parent, RunOptions& options) {
    switch (options.mode) {
        case Mode::Local: return answered(options.max_records, ask_record_limit(parent, LOCAL_LIMIT));
        case Mode::LinkedIn:
            // The && runs the dialogs from left to right and stops at the first cancel: without a
            // record limit, neither the contact question nor the delay question appears.
            return answered(options.max_records, ask_record_limit(parent, LINKEDIN_LIMIT)) &&
                   answered(options.scrape_contact_info, ask_contact_info(parent)) &&
                   answered(options.delay_range, ask_profile_delay(parent));
        case Mode::Facebook:
            return answered(options.delay_range, ask_facebook_delay(parent)) &&
                   answered(options.max_scrolls, ask_record_limit(parent, FACEBOOK_LIMIT));
        // Maps has no questions, so its options go out with the mode alone set here.
        case Mode::Maps: break;
    }
    return true;
}

}  // namespace

std::optional<RunOptions> ask_run_options(const tk::Window& parent, Mode mode) {
    RunOptions options{.mode = mode};
    if (!ask(parent, options)) return std::nullopt;
    return options;
}

}  // namespace quillbay::gui
