/*
 * Builds the filter row and turns the state of its controls into a RecordFilter. The Tk variables
 * are the only store of that state: the widgets write them, filter() reads them afresh at each
 * call, and reset_filters() sets them back. A change merely calls on_filter_change, whose receiver
 * is expected to ask for filter() itself and to report the resulting numbers through show_count().
 */
#include "gui/toolbar.h"

#include <fmt/format.h>

#include "gui/look.h"

namespace quillbay::gui {
namespace {

// Pairs of a shown label and what it stands for. The label is also the key by which meaning_of
// finds the meaning, so labels must differ within a list, and the first pair must be the neutral
// choice.
template <class Meaning, std::size_t Size>
using Choices = std::array<std::pair<std::string_view, Meaning>, Size>;

constexpr std::string_view ANY = "Any";

constexpr Choices<RatingBand, 4> RATING_CHOICES{{{ANY, RatingBand::Any},
                                                 {"≥ 4.0★", RatingBand::AtLeast4},
                                                 {"≥ 4.5★", RatingBand::AtLeast4AndAHalf},
                                                 {"< 4.0★", RatingBand::Below4}}};

// The number goes into min_reviews as it is: "≥ 50" gives 50, and "Any" gives 0.
constexpr Choices<std::int64_t, 5> REVIEWS_CHOICES{
    {{ANY, 0}, {"≥ 10", 10}, {"≥ 50", 50}, {"≥ 100", 100}, {"≥ 500", 500}}};

Texts labels_of(const auto& choices) {
    Texts labels;
    for (const auto& choice : choices) labels.emplace_back(choice.first);
    return labels;
}

auto meaning_of(std::string_view label, const auto& choices) {
    for (const auto& choice : choices) {
        if (choice.first == label) return choice.second;
    }
    // A text that matches no label counts as the first choice, "Any", instead of being an error.
    return choices.front().second;
}

}  // namespace

// Both lists start at ANY, which has to be a label of each table. The variables are declared
// before row_ and the labels, so they exist by the time the body ties widgets to them.
Toolbar::Toolbar(const tk::Frame& pane, const tk::Callback& on_filter_change)
    : has_email_(pane),
      has_phone_(pane),
      has_website_(pane),
      unclaimed_only_(pane),
      rating_(pane, ANY),
      reviews_(pane, ANY),
      search_(pane),
      row_(tk::Frame(pane, {{"bg", SURFACE}}).pack({{"fill", "x"}, {"padx", 16}, {"pady", {14, 8}}})),
      keyword_chip_(row_.frame(), text_look(font(9), INK, CHIP_BG) + tk::Options{{"padx", 10}, {"pady", 4}}),
      count_(row_.frame(), text_look(font(9), INK_FAINT)) {
    row_.add({.widget = keyword_chip_, .space_after = 12});
    add_check("Has Email", has_email_, on_filter_change);
    add_check("Has Phone", has_phone_, on_filter_change);
    add_check("Has Website", has_website_, on_filter_change);
    add_check("Unclaimed Only", unclaimed_only_, on_filter_change);
    add_list("Rating", rating_, labels_of(RATING_CHOICES), on_filter_change);
    add_list("Reviews", reviews_, labels_of(REVIEWS_CHOICES), on_filter_change);

    const tk::Options entry{{"textvariable", search_}, {"width", 16}, {"relief", "solid"}, {"bd", 1}};
    tk::Entry(add_group("Search"), text_look(font(9), INK, FIELD_BG) + entry).pack({{"side", "left"}});
    // A trace fires on a write from the program as well as on typing, and reset_filters relies on
    // that. Typing therefore filters anew with each change of the text.
    search_.trace_write(on_filter_change);

    const tk::Options reset{{"text", "Reset filters"},
                            {"command", [this] { reset_filters(); }},
                            {"relief", "flat"},
                            {"padx", 8},
                            {"cursor", "hand2"}};
    row_.add({.widget = tk::Button(row_.frame(), text_look(font(9), INK, CONTROL_BG) + reset), .space_before = 8});
    row_.add({.widget = count_, .at_right_end = true});
    show_keyword(std::nullopt);
}

RecordFilter Toolbar::filter() const {
    return {.has_email = has_email_.get(),
            .has_phone = has_phone_.get(),
            .has_website = has_website_.get(),
            .unclaimed_only = unclaimed_only_.get(),
            .rating = meaning_of(rating_.get(), RATING_CHOICES),
            .min_reviews = meaning_of(reviews_.get(), REVIEWS_CHOICES),
            .search = search_.get()};
}

void Toolbar::reset_filters() const {
    // Setting a variable from code does not run the command of its check button, so these writes
    // go unreported. The report from the search trace must find the other variables already reset,
    // or filter() would give a mix of old and default values. The braces copy the variable
    // objects, so set() on a copy has to reach the same Tk variable.
    for (const auto& check : {has_email_, has_phone_, has_website_, unclaimed_only_}) check.set(false);
    rating_.set(ANY);
    reviews_.set(ANY);
    search_.set("");  // Last, because its trace reports the change.
}

void Toolbar::show_keyword(const OptionalText& keyword) const {
    // A missing keyword and one of blanks alone both show as a dash, while "  cafe " shows as
    // "Keyword  cafe".
    keyword_chip_.configure({{"text", "Keyword  " + non_empty(trim(keyword.value_or(""))).value_or("—")}});
}

void Toolbar::show_count(std::size_t shown, std::size_t total) const {
    // With 12 of 40 shown the text is "Showing 12 of 40 record(s)". Equal numbers take the other
    // wording, even for an empty table: "Showing all 0 record(s)".
    count_.configure({{"text", shown == total ? fmt::format("Showing all {} record(s)", total)
                                              : fmt::format("Showing {} of {} record(s)", shown, total)}});
}

void Toolbar::add_check(std::string_view text, const tk::BooleanVar& variable, const tk::Callback& on_change) {
    const tk::Options own{{"text", text}, {"variable", variable}, {"command", on_change}, {"selectcolor", SURFACE}};
    row_.add(
        {.widget = tk::Checkbutton(row_.frame(), choice_look(font(9)) + own), .space_before = 4, .space_after = 4});
}

void Toolbar::add_list(std::string_view caption, const tk::StringVar& variable, const Texts& choices,
                       const tk::Callback& on_change) {
    choice_list(add_group(caption), variable, choices, on_change).pack({{"side", "left"}}).configure({{"width", 7}});
}

tk::Frame Toolbar::add_group(std::string_view caption) {
    tk::Frame group(row_.frame(), {{"bg", SURFACE}});
    // The caption is packed to the left first, so a control that the caller then packs to the left
    // of the same frame lands beside it.
    tk::Label(group, text_look(font(9)) + tk::Options{{"text", caption}}).pack({{"side", "left"}, {"padx", {0, 4}}});
    row_.add({.widget = group, .space_before = 10});
    return group;
}

}  // namespace quillbay::gui
