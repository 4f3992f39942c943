// The filters, the table and the layout of the main window.
#include "gui/main_window_fixture.h"

namespace quillbay::gui {
namespace {

using test::click;
using testing::ElementsAre;

class ResultsView : public test::MainWindowTest {
protected:
    void resize(std::string_view size) {
        root.wm("geometry", {size});
        root.run({"update"});
    }

    /// Checks that no control of the toolbar is cut off or covered, and tells how many rows they take.
    int check_toolbar() const {
        // The toolbar is reached through the chip, as the parent of the widget whose text has
        // "Keyword".
        const auto chip = test::widget_with_text(root, "Keyword");
        const tk::Widget toolbar(root.interpreter(), root.run({"winfo", "parent", chip}));
        // Controls of different heights in one row share a middle rather than a top edge. The
        // inner map sorts them by left edge, which the overlap check below relies on.
        std::map<int, std::map<int, int>> rows;  // By their middle; each from left edges to right edges.
        for (const auto& name : root.run_for_list({"place", "slaves", toolbar})) {
            const tk::Widget item(root.interpreter(), name);
            EXPECT_GE(item.winfo("y"), 0);
            EXPECT_LE(item.winfo("y") + item.winfo("reqheight"), toolbar.winfo("height"));
            const int middle = item.winfo("y") + item.winfo("height") / 2;
            // The requested width is taken, not the actual one, so a control squeezed below what
            // it asks for shows up as an overlap or as running past the toolbar.
            rows[middle][item.winfo("x")] = item.winfo("x") + item.winfo("reqwidth");
        }
        std::size_t items = 0;
        for (const auto& [middle, row] : rows) {
            int used = 0;
            // The exchange hands back the right edge of the previous control and stores this
            // one's. With controls at 0 to 80 and 90 to 150, it checks 0 >= 0, then 90 >= 80, and
            // leaves used at 150.
            for (const auto& [left, right] : row) EXPECT_GE(left, std::exchange(used, right));
            EXPECT_LE(used, toolbar.winfo("width"));
            items += row.size();
        }
        // Two controls with the same middle and the same left edge would overwrite each other in
        // the map, so the total also catches one control lying exactly on another.
        EXPECT_EQ(items, 10);
        return static_cast<int>(rows.size());
    }
};

TEST_F(ResultsView, EachControlFiltersAtOnceAndResetBringsAllBack) {
    // Each listing meets one of the four check boxes, and the ratings and review counts sit on or
    // just beside the limits in the lists.
    collect({Listing{.name = "mail", .email = "a@mail.test", .rating = 4.0, .review_count = 10},
             Listing{.name = "phone", .phone = "1", .rating = 4.5, .review_count = 50},
             Listing{.name = "site", .website = "w", .rating = 3.9, .review_count = 100},
             Listing{.name = "free", .verification_text = "Claim this business", .review_count = 500}});
    // The reset at the end gives the next case all four records again, so the cases do not build
    // on each other.
    const auto expect_only = [&](const Texts& names) {
        EXPECT_EQ(column("Name"), names);
        click(root, "Reset filters");
        EXPECT_EQ(count(), "Showing all 4 record(s)");
    };
    for (const auto& [check, name] : std::map<std::string, std::string>{
             {"Has Email", "mail"}, {"Has Phone", "phone"}, {"Has Website", "site"}, {"Unclaimed Only", "free"}}) {
        click(root, check);
        EXPECT_EQ(count(), "Showing 1 of 4 record(s)");
        expect_only({name});
    }
    // The lower limits are inclusive: 4.0 passes "≥ 4.0★" and 50 passes "≥ 50". The record without
    // a rating falls under "< 4.0★".
    for (const auto& [list, entry, names] :
         std::vector<std::tuple<int, std::string, Texts>>{{1, "≥ 4.0★", {"mail", "phone"}},
                                                          {1, "≥ 4.5★", {"phone"}},
                                                          {1, "< 4.0★", {"site", "free"}},
                                                          {2, "≥ 10", {"mail", "phone", "site", "free"}},
                                                          {2, "≥ 50", {"phone", "site", "free"}},
                                                          {2, "≥ 100", {"site", "free"}},
                                                          {2, "≥ 500", {"free"}}}) {
        pick(list, entry);
        expect_only(names);
    }
    test::fill_entry(root, "I");
    expect_only({"mail", "site"});
}

TEST_F(ResultsView, ADoubleClickOnAHeadingResetsTheWidthsThatARefillKeeps) {
    int time = 0;
    const auto double_click = [&](int x, int y) {
        // Tk joins clicks that are close in time and place into a double click. The four events
        // share one time, and the jump of ten seconds keeps them apart from those of an earlier
        // call.
        time += 10'000;
        for (const auto* event : {"<Button-1>", "<ButtonRelease-1>", "<Button-1>", "<ButtonRelease-1>"}) {
            root.run({"event", "generate", table(), event}, {{"x", x}, {"y", y}, {"time", time}});
        }
    };
    // The width is set before the records arrive, so finding 300 later covers both the refill and
    // a double click among the rows at y 100. The one at y 10 hits the heading.
    table().call({"column", "Name"}, {{"width", 300}});
    collect({Listing{.name = "a"}});
    double_click(60, 100);
    EXPECT_EQ(table().call({"column", "Name", "-width"}), "300");
    double_click(60, 10);
    EXPECT_EQ(table().call({"column", "Name", "-width"}), "120");
}

TEST_F(ResultsView, WhatDoesNotFitTheToolbarMovesToTheNextRow) {
    resize("3000x800");
    EXPECT_EQ(check_toolbar(), 1);
    resize("1280x800");
    // The number of rows is left open at this size; the checks for overlap and cut edges still
    // run.
    check_toolbar();
    resize("960x640");
    EXPECT_GE(check_toolbar(), 2);
    // A long keyword widens the chip, so the controls have to be laid out again without any change
    // of the window's size.
    collect({Listing{.keyword = "family restaurants near the harbour of Hamburg"}});
    root.run({"update"});
    check_toolbar();
}

TEST_F(ResultsView, TheInstructionsOfEveryModeShowToTheirEndAlsoInTheSmallestWindow) {
    resize("960x640");
    for (const auto* mode : {"Google Business", "LinkedIn", "Facebook Pages", "Maps"}) {
        switch_mode(mode);
        // Tk gives the visible part of the text as two fractions; 0.0 to 1.0 means that nothing is
        // left to scroll to.
        EXPECT_THAT(tips().call_for_list({"yview"}), ElementsAre("0.0", "1.0")) << mode;
    }
}

TEST_F(ResultsView, TheWindowOpensAtItsSizeWithItsMenusAndTheirKeys) {
    EXPECT_EQ(root.wm("title"), "Quillbay Lite");
    EXPECT_THAT(root.wm("geometry"), testing::StartsWith("1280x800+"));
    EXPECT_EQ(root.wm("minsize"), "960 640");

    // Each entry as its label and the key that the menu names; a separator as "-".
    const auto entries = [&](const Texts& path) {
        const auto shown = menu(path);
        Texts found;
        // Tk gives the index of the last entry, not a count, so the loop includes it.
        const int last = std::stoi(shown.call({"index", "end"}));
        for (int position = 0; position <= last; ++position) {
            // A separator has neither label nor accelerator, and asking Tk for them would be an
            // error.
            if (shown.call({"type", position}) == "separator") {
                found.emplace_back("-");
                continue;
            }
            const auto key = shown.call({"entrycget", position, "-accelerator"});
            found.push_back(shown.call({"entrycget", position, "-label"}) + (key.empty() ? "" : " " + key));
        }
        return found;
    };
    EXPECT_THAT(entries({}), ElementsAre("File", "Scrape", "View", "Help"));
    EXPECT_THAT(entries({"File"}), ElementsAre("Export... Ctrl+E", "Clear Results", "-", "Exit"));
    EXPECT_THAT(entries({"Scrape"}), ElementsAre("Start F5", "Stop Esc"));
    EXPECT_THAT(entries({"View"}), ElementsAre("Reset Filters", "Clear Activity Log"));
    EXPECT_THAT(entries({"Help"}), ElementsAre("Select Bot Type", "Customize Data Fields", "Check for updates...",
                                               "Send feedback...", "How To Use", "About Quillbay Lite"));
    EXPECT_THAT(entries({"Help", "Select Bot Type"}),
                ElementsAre("Maps", "Google Business", "LinkedIn", "Facebook Pages"));
}

}  // namespace
}  // namespace quillbay::gui
