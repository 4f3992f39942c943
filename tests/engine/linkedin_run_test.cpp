#include <future>

#include "fixtures/engine_test.h"
#include "sites/linkedin/linkedin_site.h"

namespace quillbay {
namespace {

using test::Cells;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string PROFILES = "https://www.linkedin.com/in/";
const std::string AMARA = PROFILES + "amara-okafor";
const std::string BEN = PROFILES + "ben-tan";
const std::string WENDY = PROFILES + "wendy-walsh";
const std::string CHLOE = PROFILES + "chloe-martin";
const std::string DEV = PROFILES + "dev-patel";
const std::string EVA = PROFILES + "eva-lind-1a2b3c4d";

/// Longer than any pause of the scraper itself.
constexpr DelayRange PACING{2s, 5s};

Cells filled_cells(const Record& record) {
    auto cells = test::cells_of(record);
    std::erase_if(cells, [](const auto& cell) { return cell.second.empty(); });
    return cells;
}

Cells amara_without_contact_info() {
    return {{"id", "1"},
            {"Name", "Amara Okafor"},
            {"Title", "Data Engineer"},
            {"Location", "Leeds, England"},
            {"Company", "Velocity Labs"},
            {"About", "I care about data and about people."},
            {"Experience",
             "Data Engineer\nVelocity Labs · Full-time\nBuilt the warehouse.\n\nAnalyst\nNorthwind\nWrote reports."},
            {"Education", "University of Leeds\nBSc\n\nLeeds College"},
            {"Licenses_Certifications", "Cloud Architect\n\nFirst Aid"},
            {"Skills", "SQL\nC++"},
            {"Languages", "English\nNative\nIgbo"},
            {"Connections", "500+"},
            {"Followers", "1,234 followers"},
            {"Picture", "https://media.licdn.com/dms/image/profile-displayphoto/amara"},
            {"Profile_URL", AMARA},
            {"Status", "True"}};
}

class LinkedInRun : public test::EngineTest {
protected:
    LinkedInRun() {
        test::install_linkedin(server, "data engineer");
        page.go_to(start_page(Mode::LinkedIn));
    }

    test::RunReport scrape_people(RunOptions options, DelayRange pacing = PACING) {
        options.mode = Mode::LinkedIn;
        options.delay_range = pacing;
        return scrape(std::move(options));
    }

    std::vector<double> pacing_pauses() const {
        auto pauses = clock.pauses();
        std::erase_if(pauses,
                      [](double seconds) { return seconds < PACING.low.count() || seconds > PACING.high.count(); });
        return pauses;
    }

    Texts open_tabs() const {
        Texts urls;
        for (const auto& tab : session.context().pages()) urls.push_back(tab.url());
        return urls;
    }

    /// Makes Ben Tan's profile one that is still being read when `action` has been done.
    void while_reading_ben(std::function<void()> action) {
        server.serve("www.linkedin.com/in/ben-tan", "<script>setTimeout(() => fetch('/read'), 1000)</script>");
        server.before_answering("www.linkedin.com/read", std::move(action));
    }

    const std::string search_url = test::linkedin_search_url("data engineer");
};

TEST_F(LinkedInRun, ReadsEveryFieldOfBothPagesSkipsTheSecurityCheckAndReturnsToTheSearch) {
    const auto report = scrape_people({.keyword = "older term"});
    EXPECT_THAT(report.errors, IsEmpty());
    ASSERT_THAT(report.column("Profile_URL"), ElementsAre(AMARA, BEN, CHLOE, DEV, EVA));

    auto amara = amara_without_contact_info();
    amara.merge(Cells{{"Email", "amara@velocity.sites.test"},
                      {"Phone", "+44 113 496 0000"},
                      {"Websites", "https://amara.sites.test/\nPortfolio"},
                      {"Address", "1 Park Row, Leeds"},
                      {"IM", "amara.o (Skype)"},
                      {"Connected_since", "Mar 3, 2021"}});
    EXPECT_EQ(filled_cells(report.records[0]), amara);
    EXPECT_EQ(filled_cells(report.records[1]),
              (Cells{{"id", "2"},
                     {"Name", "Ben Tan"},
                     {"Title", "Electricity Engineer"},
                     {"Location", "Kuala Lumpur, Malaysia"},
                     {"Company", "Tenaga Works"},
                     {"About", "Keeps the lights on."},
                     {"Experience", "Engineer\nSelangor, Malaysia · On-site\nTenaga Works · Full-time"},
                     {"Education", "Universiti Malaya"},
                     {"Licenses_Certifications", "Chargeman A4"},
                     {"Connections", "87"},
                     {"Picture", "https://media.licdn.com/dms/image/profile-framedphoto/ben"},
                     {"Profile_URL", BEN},
                     {"Status", "True"}}));
    EXPECT_EQ(filled_cells(report.records[2]), (Cells{{"id", "3"},
                                                      {"Name", "Chloé Martin"},
                                                      {"Title", "Designer in Studio Nord."},
                                                      {"Location", "Lyon, France"},
                                                      {"Company", "Studio Nord"},
                                                      {"Experience", "Customer Experience Manager\nStudio Nord"},
                                                      {"Languages", "English\nFrançais"},
                                                      {"Picture", "https://media.licdn.com/dms/image/chloe"},
                                                      {"Profile_URL", CHLOE},
                                                      {"Status", "True"}}));
    EXPECT_EQ(filled_cells(report.records[3]), (Cells{{"id", "4"},
                                                      {"Name", "Dev Patel"},
                                                      {"Title", "Founder @ Patel Tools"},
                                                      {"Location", "Bay Area"},
                                                      {"Company", "Patel Tools"},
                                                      {"Profile_URL", DEV},
                                                      {"Status", "True"}}));
    EXPECT_EQ(filled_cells(report.records[4]),
              (Cells{{"id", "5"}, {"Name", "Eva Lind"}, {"Profile_URL", EVA}, {"Status", "True"}}));

    EXPECT_THAT(
        report.log,
        ElementsAre("Mode: LinkedIn", "Detected search term: data engineer", "Scanning LinkedIn results page 1...",
                    "Found 4 result(s): 4 new, 0 already scraped.",
                    AllOf(StartsWith("Skipped 'Wendy Walsh': "), HasSubstr("security check")),
                    "Navigating to the next page...", "Scanning LinkedIn results page 2...", HasSubstr("profile links"),
                    "Found 3 result(s): 2 new, 1 already scraped.", "Reached the last results page."));
    EXPECT_EQ(pacing_pauses().size(), 6) << "One for each record, and one for the skipped card.";
    EXPECT_THAT(server.requests("elsewhere.sites.test"), IsEmpty());
    EXPECT_THAT(open_tabs(), ElementsAre(search_url));
}

TEST_F(LinkedInRun, LeavesTheContactDialogAloneWhenAskedToAndEndsAtTheLimit) {
    const auto report = scrape_people({.max_records = 1, .scrape_contact_info = false});
    ASSERT_EQ(report.records.size(), 1);
    EXPECT_EQ(filled_cells(report.records[0]), amara_without_contact_info());
    EXPECT_EQ(report.log.back(), "Reached record limit (1).");
    EXPECT_THAT(report.log, testing::Not(Contains(StartsWith("Navigating"))));
}

TEST_F(LinkedInRun, PagesPastHeldProfilesWithoutOpeningThemAndReadsOnlyWhatIsWanted) {
    const auto report = scrape_people(
        // The window's skip set also holds the other modes' keys; the numbers go on from this mode's own records.
        {.wanted_headers = HeaderSet{},
         .existing_urls = {AMARA, BEN, WENDY, CHLOE, EVA, "https://www.facebook.com/HarbourBakery"},
         .already_count = 5});
    ASSERT_EQ(report.records.size(), 1);
    EXPECT_EQ(filled_cells(report.records[0]),
              (Cells{{"id", "6"}, {"Name", "Dev Patel"}, {"Profile_URL", DEV}, {"Status", "True"}}));
    EXPECT_THAT(server.requests("www.linkedin.com/in/"), ElementsAre("www.linkedin.com/in/dev-patel"));
}

TEST_F(LinkedInRun, ASkippedProfileIsTriedAgainWhenItComesUpAgain) {
    server.fail("www.linkedin.com/in/amara-okafor");
    server.before_answering("www.linkedin.com/in/wendy-walsh", [&] { test::install_linkedin(server); });
    const auto report = scrape_people({.wanted_headers = HeaderSet{}, .existing_urls = {BEN, CHLOE, DEV, EVA}});
    EXPECT_THAT(report.log, Contains(StartsWith("Skipped 'Amara O.': net::ERR")));
    EXPECT_THAT(report.column("Profile_URL"), ElementsAre(AMARA));
    EXPECT_EQ(pacing_pauses().size(), 3);
    EXPECT_THAT(open_tabs(), ElementsAre(search_url));
}

TEST_F(LinkedInRun, ASignInWallIsNoPersonAndItsProfileIsTriedAgainLater) {
    // The wall names the profile in its query, and has a heading that would pass for a name.
    server.redirect("www.linkedin.com/in/amara-okafor*", "/authwall?trk=x&sessionRedirect=/in/amara-okafor");
    server.serve("www.linkedin.com/authwall", "<main><h2>Join LinkedIn</h2><p>Sign in to see who you know</main>");
    server.before_answering("www.linkedin.com/in/wendy-walsh", [&] { test::install_linkedin(server); });
    const auto report = scrape_people({.wanted_headers = HeaderSet{"Name"}, .existing_urls = {BEN, CHLOE, DEV, EVA}});
    EXPECT_THAT(report.log, Contains(AllOf(StartsWith("Skipped 'Amara O.': "), HasSubstr("sign in"))));
    EXPECT_THAT(report.column("Name"), ElementsAre("Amara Okafor"));
    EXPECT_THAT(report.column("Profile_URL"), ElementsAre(AMARA));
    EXPECT_THAT(open_tabs(), ElementsAre(search_url));
}

TEST_F(LinkedInRun, StopCutsThePauseShort) {
    const auto stopper = std::async(std::launch::async, [&] {
        test::eventually([&] { return testing::Value(clock.pauses(), Contains(Seconds(24h).count())); });
        stop_flag->set();
    });
    const auto report = scrape_people({.wanted_headers = HeaderSet{}}, {24h, 24h});
    EXPECT_THAT(report.column("Profile_URL"), ElementsAre(AMARA));
    EXPECT_EQ(report.log.back(), "Stopped by user.");
    EXPECT_THAT(open_tabs(), ElementsAre(search_url));
}

TEST_F(LinkedInRun, AProfileWhoseTabIsClosedWhileItIsReadIsSkipped) {
    while_reading_ben([&] { session.context().pages().back().close(); });
    const auto report = scrape_people({.existing_urls = {AMARA, WENDY}, .max_records = 1});
    EXPECT_THAT(report.log, Contains("Skipped 'Ben Tan': Its tab was closed while it was being read."));
    EXPECT_THAT(report.column("Profile_URL"), ElementsAre(CHLOE));
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_EQ(pacing_pauses().size(), 2);
}

TEST_F(LinkedInRun, LosingTheSearchTabEndsTheRunAfterTheProfileUnderWay) {
    server.before_answering("www.linkedin.com/in/amara-okafor", [&] { page.close(); });
    session.context().new_page().go_to("about:blank");
    const auto report = scrape_people({.wanted_headers = HeaderSet{}});
    EXPECT_THAT(report.column("Profile_URL"), ElementsAre(AMARA));
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("can still be exported")));
    EXPECT_THAT(open_tabs(), ElementsAre("about:blank"));
}

TEST_F(LinkedInRun, ExitClosesTheProfilesTabAndSendsNoHalfReadRecord) {
    std::promise<void> reading;
    while_reading_ben([&] { reading.set_value(); });
    const auto events = std::make_shared<EventQueue>();
    run_scrape_in_thread({page, session.context(), automation}, {.mode = Mode::LinkedIn, .existing_urls = {AMARA}},
                         events, stop_flag);
    reading.get_future().wait();
    EXPECT_EQ(open_tabs().size(), 2);

    automation.shutdown();
    EXPECT_TRUE(test::eventually([&] { return open_tabs() == Texts{search_url}; }));
    while (const auto event = events->take()) EXPECT_FALSE(std::holds_alternative<ListingEvent>(*event));
}

TEST_F(LinkedInRun, TheLogExplainsAPageThatGivesNothing) {
    show("<div role=listitem><a href=/in/a1b2c3d4></a></div>", "https://www.linkedin.com/feed/");
    EXPECT_THAT(scrape_people({}).log,
                ElementsAre("Mode: LinkedIn", "Detected search term: (none)", testing::_,
                            AllOf(StartsWith("Warning"), HasSubstr("/feed/")),
                            "1 element(s) matched but gave no profile: 2 with a profile link, 2 without a name.",
                            StartsWith("Found 0 "), "No new profiles and no next page."));

    show("<button>Next</button>", search_url);
    clock.set_factors(0.1, 0.05);
    EXPECT_THAT(scrape_people({}).log.back(), HasSubstr("stuck on same page"));
}

}  // namespace
}  // namespace quillbay
