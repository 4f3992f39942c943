/*
 * Puts texts with « and » into a real text widget and reads back what it shows and which stretches
 * carry WARN_TAG.
 */
#include "gui/marked_text.h"

#include "fixtures/tk_test.h"

namespace quillbay::gui {
namespace {

class MarkedText : public test::TkTest {};

TEST_F(MarkedText, OnlyPairedMarkersMakeAWarning) {
    struct Case {
        std::string text;
        std::string shown;
        Texts warnings;
    };
    const tk::Text widget(root, {{"state", "disabled"}});
    // In the second row the first » has no opener and stays, while «b «c» pairs with its outer «,
    // so the inner one remains inside the warning.
    for (const auto& [text, shown, warnings] : std::vector<Case>{
             {"a «b — é» c «d\ne».", "a b — é c d\ne.", {"b — é", "d\ne"}},
             {"a» «b «c» «d", "a» b «c «d", {"b «c"}},
             {"a«»b", "ab", {}},
             {"", "", {}},
         }) {
        show_marked_text(widget, text);
        const auto ranges = widget.call_for_list({"tag", "ranges", WARN_TAG});
        Texts tagged;
        // Tk returns a flat list of starts and ends, hence the step of two.
        for (std::size_t i = 0; i < ranges.size(); i += 2)
            tagged.push_back(widget.call({"get", ranges[i], ranges[i + 1]}));
        EXPECT_EQ(widget.contents(), shown);
        EXPECT_EQ(tagged, warnings);
    }
}

}  // namespace
}  // namespace quillbay::gui
