// The detail box, on pages that the stand-in does not cover.
#include "fixtures/browser_test.h"
#include "fixtures/records.h"
#include "scraper/local/listing_detail.h"
#include "scraper/local/place_summary.h"

namespace quillbay::local {
namespace {

using test::Cells;

class LocalDetail : public test::BrowserTest {
protected:
    /// Shows a box for the place "Cafe" beside its highlighted row, and reads it. The name is left out of the result.
    Cells read_box(const std::string& box, const std::string& row = "", const PreviousPlace& previous = {},
                   const std::string& rest_of_page = "") {
        // The heading already agrees with the card, so the tests can concentrate on the values.
        // What is passed as rest_of_page lands outside the box but under the same parent, within
        // reach of a search that widens from the heading.
        show("<div><div class='VkpGBb rllt__local-item-selected'>Cafe" + row +
             "</div><div class=RorkHe><h2 class=pb3iw>Cafe</h2>" + box + "</div>" + rest_of_page + "</div>");
        auto cells = test::cells_of(extract_local_listing(page, {.position = 1, .name = "Cafe"}, {}, {}, previous));
        cells.erase("Name");
        return cells;
    }
};

TEST_F(LocalDetail, TheRowIsFoundByItsIdsThenItsNameThenItsPosition) {
    clock.set_factors(0.1, 0.01);
    const auto opened_by = [&](const LocalCardRef& card) {
        // Clicks bubble up to the body, which copies the title of the clicked element into the
        // heading. The name that is read therefore tells what was clicked. The second row has no
        // title itself, so the answer "second" means that its inner button was used.
        show(
            R"(<body onclick="heading.textContent = event.target.title"><div class=RorkHe><h2 class=BK5CCe id=heading></h2></div>
                <div class=VkpGBb title=first id=pv-a>Pub</div>
                <div class=VkpGBb>The Old PUB<div role=button jsname=ZfUr6c title=second>Open</div></div>
                <div class=VkpGBb title=third id="pv-a'], [id='pv-a">Inn</div>
                <div class=VkpGBb title=fourth data-cid='\ >> "&#10;'>Inn</div>)");
        return extract_local_listing(page, card, {}, HeaderSet{}).name;
    };
    // Pasted unescaped into [id='pv-...'], this id would close the quotes and add a second
    // selector that matches the first row, giving "first".
    EXPECT_EQ(opened_by({.position = 1, .name = "Pub", .place_id = "a'], [id='pv-a"}), "third");
    // The value holds a backslash, Playwright's >> separator, a quote and a line break, each of
    // which needs escaping in a selector. A place id that no row carries does not end the search.
    EXPECT_EQ(opened_by({.position = 1, .name = "Pub", .data_cid = "\\ >> \"\n", .place_id = "gone"}), "fourth");
    // The name may be part of the row's text and differ in case: Old Pub is found in The Old PUB.
    EXPECT_EQ(opened_by({.position = 1, .name = "Old Pub"}), "second");
    // Positions count from one, and are used when neither an id nor the name matches.
    EXPECT_EQ(opened_by({.position = 3, .name = "Renamed"}), "third");
    // There are only four rows, so position 5 fails with an error instead of settling for a
    // neighbouring row.
    EXPECT_THAT([&] { opened_by({.position = 5, .name = "Gone"}); },
                testing::ThrowsMessage<std::runtime_error>("Could not open detail box for 'Gone'"));
}

TEST_F(LocalDetail, ABoxThatDoesNotChangeIsRefusedOnlyWhenItPlainlyShowsAnotherPlace) {
    clock.set_factors(0.1, 0.01);
    const auto name_read_for = [&](const std::string& name) {
        return extract_local_listing(page, {.position = 1, .name = name}, {}, HeaderSet{}).name;
    };
    // The row has no click handler, so the old box stays. Pub has nothing in common with The Cafe
    // and is refused, while Cafe is contained in it. Place 1 has the form of the name given to a
    // row without one, so it cannot contradict the heading.
    show("<div class=VkpGBb>Row</div><div class=RorkHe><h2 class=BK5CCe>The Cafe</h2></div>");
    EXPECT_THROW(name_read_for("Pub"), std::runtime_error);
    EXPECT_EQ(name_read_for("Cafe"), "The Cafe");
    EXPECT_EQ(name_read_for("Place 1"), "The Cafe");
    // Without a box there is nothing that contradicts the card, and its own name is returned.
    show("<div class=VkpGBb>Row</div>");
    EXPECT_EQ(name_read_for("Pub"), "Pub");
}

TEST_F(LocalDetail, ValuesOfThePreviousPlaceAreReplacedOrDropped) {
    clock.set_factors(0.1, 0.01);
    const std::string box = R"(<div class='HIIRYc blI7Cb'>1 High Street<p>Place location</div>
                               <div class=HIIRYc jsname=dXj7Kb>https://CHAIN.test<p>Place website</div>)";
    // Both values differ from those in the box in case or surrounding blanks, so they match only
    // after normalising.
    const PreviousPlace previous{.address = " 1 high street", .website = "https://chain.test"};
    // The repeated address is taken for a leftover and replaced by the street in the row. The row
    // offers no website, so the repeated one is dropped.
    EXPECT_EQ(read_box(box, "<p>2 Low Street", previous),
              (Cells{{"Full_Address", "2 Low Street"}, {"Street_Address", "2 Low Street"}}));
    // Two places can share an address. With no other street in the row, the one in the box is
    // kept.
    EXPECT_EQ(read_box(box, "", previous)["Full_Address"], "1 High Street");
    EXPECT_EQ(read_box(box)["Website"], "https://CHAIN.test");
    // A rating with its count and a category is not an address, even under the address label.
    EXPECT_EQ(read_box("<div class='HIIRYc blI7Cb'>4.5(120) · Mall<p>Place location</div>"), Cells{});
}

TEST_F(LocalDetail, FallbacksReachAroundTheBoxButNeverIntoOtherRows) {
    // The other row offers a price, a service, hours, a map link and an image, none of which may
    // appear in the result. A click on it would plant $9 beside the heading, where it would be
    // read as a price. The phone number lies outside the box too, but in no row, so it is
    // accepted.
    EXPECT_EQ(read_box("", "", {}, R"html(<div class=VkpGBb onclick="document.querySelector('h2').after('$9')">Pub
                  <p>$10–20 · Takeaway<div>Open · Closes 5 PM</div><a href=/maps/place/pub>Map</a>
                  <img src=https://lh3.googleusercontent.com/pub></div>
                  <div class='HIIRYc blI7Cb'>555-0100<p>Place phone number</div>)html"),
              (Cells{{"Phone", "555-0100"}}));

    test::load_selectors(
        "local_search: {detail: {address: address, hours_status: time, top_image: img, rating: '',"
        " maps_link: 'a.map', claim_hint: 'Yours?'}}");
    // The first link says only Call, so the phone comes from the text of the second. The first map
    // link names no place and is passed over for the one with query_place_id, which is completed
    // to a full address. The image lies outside the box and on another host, and is still used. A
    // lone Monday line does not count as a week.
    EXPECT_EQ(read_box(R"(<address>1 High Street</address><time>No hours</time><p>Monday 9–5<p>Yours?
                          <a aria-label="Call ">Call</a><a aria-label="Call ">Ring 555-0199</a>
                          <a class=map href=/maps/search/pub></a><a class=map href=/maps/search/?query_place_id=1></a>)",
                       "<img src=https://photos.sites.test/own>"),
              (Cells{{"Full_Address", "1 High Street"},
                     {"Street_Address", "1 High Street"},
                     {"Hours", "No hours"},
                     {"Phone", "Ring 555-0199"},
                     {"Verification_Text", "Yours?"},
                     {"URL", "https://www.google.com/maps/search/?query_place_id=1"},
                     {"Top_Image_URL", "https://photos.sites.test/own"}}));
}

TEST_F(LocalDetail, ACallButtonThatNamesNoNumberEndsTheSearchForOne) {
    const std::string later_numbers = "<a aria-label='Call 555-0100'></a><a href=tel:555-0101>Ring</a>";
    // The label is Call followed only by blanks, a tab among them. It ends the search, although
    // two usable numbers follow.
    EXPECT_EQ(read_box("<a aria-label='Call \t '>Call</a>" + later_numbers), Cells{});
    // Without a blank after it, Call is not taken for a call button, and the next label supplies
    // the number.
    EXPECT_EQ(read_box("<a aria-label='Call'>Call</a>" + later_numbers), (Cells{{"Phone", "555-0100"}}));
}

TEST_F(LocalDetail, AnOpenDialogAloneGivesTheWeekAndAStatusWithoutOneStopsTheSearch) {
    const auto read_monday = [&](const std::string& box, const std::string& rest = "") {
        show("<div class='VkpGBb rllt__local-item-selected'>Cafe</div><div class=RorkHe><h2 class=pb3iw>Cafe</h2>" +
             box + "</div>" + rest);
        return extract_local_listing(page, {.position = 1, .name = "Cafe"}, {}, HeaderSet{"Monday"});
    };
    // Four weekdays on the page do not make the click unnecessary, whereas the five in
    // HoursOnThePageNeedNoClickAndADialogWithoutAButtonIsEscaped do.
    const std::string four_days = "<li>Monday 9–5<li>Tuesday 9–5<li>Wednesday 9–5<li>Thursday 9–5";
    // The click leaves its mark in the page title, so the tests can tell whether it happened.
    const std::string status_line = R"html(<div class=oaGgrd onclick="document.title = 'clicked'; modal.hidden = false">
                                           Open · Closes 5 pm</div>)html";
    const std::string empty_dialog = "<div id=modal role=dialog hidden style='position: fixed; inset: 0'>Hours</div>";

    clock.set_factors(0.1, 0.1);
    // Once the dialog is open it is the only source of the week. It holds no days, so Monday stays
    // empty although the box behind it shows one.
    auto listing = read_monday(four_days + status_line, empty_dialog);
    EXPECT_EQ(page.title(), "clicked");
    EXPECT_EQ(listing.monday, std::nullopt);

    // The status says that there are no hours, so it is kept as it is. The status line is not
    // clicked, and the four days are not read either.
    listing = read_monday("<div class='HIIRYc blI7Cb'>Hours not available<p>Place opening hours</div>" + four_days +
                          status_line);
    EXPECT_EQ(page.title(), "");
    EXPECT_EQ(listing.hours, "Hours not available");
    EXPECT_EQ(listing.monday, std::nullopt);
}

TEST_F(LocalDetail, TheTopImageIsThisPlacesOwnAndOnlyGooglesIsEnlarged) {
    const std::string photos = "https://lh3.googleusercontent.com/p/";
    const auto image = [&](const std::string& size, const std::string& name) {
        return "<img width=" + size + " height=" + size + " src='" + photos + name + "'>";
    };
    const auto box = [](const std::string& inside) {
        return "<div class=RorkHe><h2 class=pb3iw>Cafe</h2>" + inside + "</div>";
    };
    // The first row keeps w80-h80 because the image is on another host. In the second, the
    // selected row's small image wins over the large one in the box; s80 becomes s800 and
    // w80-h92-k becomes w800-h800-n-k-no, while the c=s90 part is left alone. The third id would
    // break an unescaped selector, and the fourth row shows the name cut short. In the last, the
    // tiny image in the box wins over the large one above it.
    const std::tuple<std::string, LocalCardRef, std::string> cases[] = {
        {"<div class=rllt__local-item-selected><img src='https://maps.gstatic.com/a=w80-h80'></div>",
         {.name = "Cafe"},
         "https://maps.gstatic.com/a=w80-h80"},
        {"<div class=rllt__local-item-selected>" + image("9", "a=s80-c=s90-x=w80-h92-k") + "</div>" +
             box(image("500", "large")),
         {.name = "Cafe"},
         photos + "a=s800-c=s90-x=w800-h800-n-k-no"},
        {R"(<div class=VkpGBb><p id="pv-a'], [id='b">)" + image("9", "own") + "</div>",
         {.place_id = "a'], [id='b"},
         photos + "own"},
        {"<div class=VkpGBb>The Harbourside Coffee H<br>x" + image("9", "named") + "</div>",
         {.name = "Harbourside Coffee House"},
         photos + "named"},
        {"<div>" + image("500", "above") + "<div class=RorkHe><p><h2 class=pb3iw>Cafe</h2></p>" + image("5", "near") +
             "</div></div>",
         {.name = "Cafe"},
         photos + "near"},
    };
    for (const auto& [html, card, expected] : cases) {
        show(html);
        EXPECT_EQ(extract_top_image_url(page, card), expected) << html;
    }
}

TEST_F(LocalDetail, NothingIsTakenFromAnotherRowAndNoOtherRowIsClicked) {
    // Its text contains the whole name Cafe, so a search by name alone could mistake it for the
    // selected row. A click would show in the page title.
    const std::string other_row = R"html(<div class=VkpGBb onclick="document.title = 'clicked'">Cafe Roma
        <img src=https://lh3.googleusercontent.com/p/roma><span class=A5yTVb>Open · Closes 9 pm</span>
        <a href=/maps/place/roma>Map</a><a href=tel:5550199>Ring</a> Takeaway</div>)html";
    EXPECT_EQ(read_box("", "", {}, other_row), Cells());
    EXPECT_EQ(page.title(), "");

    // A box without any of the known classes, eight levels below what also holds the list.
    show("<div><div class='VkpGBb rllt__local-item-selected'>Cafe</div>" + other_row +
         "<div><div><div><div><div><div><div><h2 class=pb3iw>Cafe</h2></div><p>Dine-in");
    // The climb from the heading has to stop below the element that also holds the list. One level
    // further, Takeaway from the other row would count as a service of this place.
    EXPECT_EQ(test::cells_of(extract_local_listing(page, {.position = 1, .name = "Cafe"}, {}, {})),
              (Cells{{"Name", "Cafe"}, {"Services", "Dine-in"}}));
}

TEST_F(LocalDetail, HoursOnThePageNeedNoClickAndADialogWithoutAButtonIsEscaped) {
    const Cells week{
        {"Monday", "9–5"}, {"Tuesday", "9–6"}, {"Wednesday", "9–7"}, {"Thursday", "9–8"}, {"Friday", "Closed"}};
    const std::string rows =
        "<div><li>Monday 9–5<li>Tuesday 9–6<li>Wednesday 9–7<li>Thursday 9–8<li>Friday Closed</div>";
    // A click would insert $9 into the box. The comparisons below expect the week alone, so an
    // added price would make them fail.
    const std::string spoiler = R"html(<div class=oaGgrd onclick="this.after('$9')">Open now</div>)html";
    EXPECT_EQ(read_box(spoiler + rows), week);
    EXPECT_EQ(read_box(spoiler, "", {}, rows), week);

    const auto dialog = [](const std::string& attribute, const std::string& content) {
        return "<script>onkeydown = ({key}) => key == 'Escape' && (modal.hidden = true)</script><div id=modal "
               "role=dialog " +
               attribute + " style='position: fixed; inset: 0'><h3>Hours</h3>" + content + "</div>";
    };
    clock.set_factors(0.1, 0.1);
    // The content of a template is not part of the rendered page. The week can therefore be read
    // only after the click has moved it into the dialog.
    const std::string opener =
        R"html(<div class=oaGgrd onclick="modal.hidden = false; modal.append(week.content)">Open</div>)html";
    EXPECT_EQ(read_box(opener + "<template id=week>" + rows + "</template>", "", {}, dialog("hidden", "")), week);
    // The dialog has no button to close it, so only the Escape key can have hidden it. Left open,
    // it would cover the whole window and catch the next click.
    EXPECT_FALSE(page.locator("#modal").is_visible());

    // One that the user has left open would take the click on the row.
    EXPECT_EQ(read_box("<p>Takeaway", "", {}, dialog("", "")), (Cells{{"Services", "Takeaway"}}));
}

}  // namespace
}  // namespace quillbay::local
