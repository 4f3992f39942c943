#include "enrichment/image_downloader.h"

#include <httplib.h>

#include "base/log.h"
#include "enrichment/overlap_gauge.h"
#include "fixtures/browser_test.h"
#include "fixtures/records.h"
#include "platform/files.h"
#include "sites/websites/websites.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;
using platform::read_file;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string PHOTO_URL = "https://lh3.googleusercontent.com/p/1";

// The last two arguments give a record the marks of an earlier download, which a new attempt must
// confirm or replace.
Listing place(int id, std::string url, OptionalText saved_image_name = {}, OptionalText status = {}) {
    return {.id = id,
            .name = "Café",
            .top_image_url = std::move(url),
            .saved_image_name = std::move(saved_image_name),
            .sstatus = std::move(status)};
}

/// Each record's status and saved image name.
Texts outcomes(const std::vector<Record>& records) {
    Texts outcomes;
    for (const auto& record : records) {
        auto cells = test::cells_of(record);
        // Trimming drops the separator when one cell is empty, so an untouched listing gives ""
        // and a failed one just its status.
        outcomes.push_back(trim(cells["Status"] + " " + cells["Saved_Image_Name"]));
    }
    return outcomes;
}

std::string log_of(const std::function<void()>& step) {
    configure_logging();
    // GoogleTest allows one capture of stderr at a time, so calls of log_of must not be nested.
    testing::internal::CaptureStderr();
    step();
    return testing::internal::GetCapturedStderr();
}

/// Makes each picture on the route the value of one of its request's headers.
void echo_header(test::StandInServer& server, std::string route) {
    // The query names the header: ?header=Referer answers with the Referer that was sent. The
    // saved "picture" then shows what the downloader put in its request.
    server.on(std::move(route), [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value(request.get_param_value("header")), "image/png");
    });
}

class PhotoDownload : public testing::Test {
protected:
    PhotoDownload() { test::install_websites(server); }

    test::FastClock clock;
    test::StandInServer server;
    test::TempDir folder;
};

TEST_F(PhotoDownload, SavesEachKindOfPictureWithItsReferer) {
    echo_header(server, "img.sites.test/");
    echo_header(server, "media.licdn.com/");
    // A successful download must overwrite this file.
    platform::save_file(folder / "1_Café.jpg", "older");
    std::vector<Record> records{
        place(1, PHOTO_URL),
        place(2, "https://img.sites.test/?header=Referer"),
        place(3, "https://media.licdn.com/?header=Referer"),
        LinkedInProfile{.id = 4, .name = "Ann Lee", .picture = "https://img.sites.test/?header=Referer"},
        place(5, "https://img.sites.test/?header=User-Agent"),
        place(6, ""),
        LinkedInProfile(),
        FacebookPage(),
    };
    download_photos_sync(pointers_to(records), folder.path());

    // Profiles and pages show "True" whatever became of their picture, so for them only the file
    // name tells of success.
    EXPECT_THAT(outcomes(records), ElementsAre("ok 1_Café.jpg", "ok 2_Café.jpg", "ok 3_Café.jpg", "True 4_Ann_Lee.jpg",
                                               "ok 5_Café.jpg", "no_img", "True", "True"));
    EXPECT_EQ(read_file(folder / "1_Café.jpg"), test::site_file("websites/photo.jpg"));
    // A listing's referer depends on the picture's host, as records 2 and 3 show. A LinkedIn
    // profile sends LinkedIn's even to img.sites.test.
    EXPECT_EQ(read_file(folder / "2_Café.jpg"), "https://www.google.com/maps");
    EXPECT_EQ(read_file(folder / "3_Café.jpg"), "https://www.linkedin.com");
    EXPECT_EQ(read_file(folder / "4_Ann_Lee.jpg"), "https://www.linkedin.com");
    EXPECT_THAT(read_file(folder / "5_Café.jpg"), StartsWith("Mozilla/5.0 (Windows NT 10.0;"));
}

TEST_F(PhotoDownload, TriesThreeTimesAndKeepsOnlyFileNamesOfThisFolder) {
    const std::string host = "https://img.sites.test/";
    server.serve("img.sites.test/empty", "");
    server.fail("img.sites.test/broken");
    // The request being answered is already counted, so the third and last try gets the picture.
    // The first two get an empty body, which counts as a failure.
    server.on("img.sites.test/late", [&](const auto&, httplib::Response& response) {
        if (server.requests("img.sites.test/late").size() == 3) response.set_content("at last", "image/png");
    });
    // Only the third try hangs. Record 5 must therefore end as "timeout", the result of its last
    // try, and not as "empty_body".
    server.on("img.sites.test/hangs", [&](const auto&, auto&) {
        if (server.requests("img.sites.test/hangs").size() == 3) server.stall();
    });
    // Record 2 fails but keeps its file name because this file exists. Record 1 claims a file that
    // is not in the folder, so it loses the name.
    platform::save_file(folder / "2_Café.jpg", "from an earlier export to this folder");
    // The photo itself arrives, but a folder stands in its place, so saving it fails.
    fs::create_directories(folder / "6_Café.jpg" / "in the way");

    std::vector<Record> records{
        place(1, host + "missing", "1_Café.jpg", "ok"),
        place(2, host + "empty", "2_Café.jpg", "ok"),
        place(3, host + "broken"),
        place(4, host + "late"),
        place(5, host + "hangs"),
        place(6, PHOTO_URL),
        LinkedInProfile{.id = 7, .picture = host + "private", .saved_image_name = "7_profile.jpg"},
    };
    const auto log = log_of([&] { download_photos_sync(pointers_to(records), folder.path()); });

    EXPECT_THAT(outcomes(records),
                ElementsAre("http_404", "empty_body 2_Café.jpg", "error", "ok 4_Café.jpg", "timeout", "error", "True"));
    EXPECT_EQ(server.requests("img.sites.test/missing").size(), 3);
    const auto pauses = clock.pauses();
    // Seven records need a third try, and each waits 1 and then 2 seconds: 14 pauses. Downloads
    // overlap, so their order is not fixed and a multiset compares them.
    EXPECT_EQ(std::multiset(pauses.begin(), pauses.end()),
              (std::multiset<double>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
    // Record 7 shows "True" in its cells, so its http_404 can be seen only in the log.
    for (const auto* line : {
             "WARNING [app.enrichment.image_downloader] Image download HTTP 404 for listing id=1 attempt=3 url=https:",
             "Empty image body for listing id=2 attempt=1\n",
             "Image download Playwright error for listing id=5 attempt=3: Timeout 8000ms exceeded.\n",
             "Image download failed for listing id=6 attempt=2: ",
             "ERROR [app.enrichment.image_downloader] Image download exhausted retries for listing id=7 "
             "status=http_404",
         }) {
        EXPECT_THAT(log, HasSubstr(line));
    }
}

TEST_F(PhotoDownload, AFailedBatchClaimsNoFileOfAnotherFolder) {
    // Node refuses to start with an unknown option, so the driver fails before any picture is
    // asked for.
    const test::ScopedVariable broken_node("NODE_OPTIONS", "--no-such-option");
    platform::save_file(folder / "here.jpg", "photo");
    std::vector<Record> records{
        place(1, PHOTO_URL),
        place(2, ""),
        place(3, PHOTO_URL, "here.jpg", "ok"),
        place(4, PHOTO_URL, "elsewhere.jpg", "ok"),
        place(5, PHOTO_URL, "elsewhere.jpg", "timeout"),
        LinkedInProfile{.picture = PHOTO_URL, .saved_image_name = "elsewhere.jpg"},
    };
    EXPECT_THAT(log_of([&] { download_photos_sync(pointers_to(records), folder.path()); }),
                HasSubstr("download_photos_sync failed: "));
    // Record 3 stays "ok" because here.jpg exists. Record 4 claims a file that is not here, so its
    // "ok" becomes "batch_error". Record 5 loses the name too but keeps its own failure, and
    // record 2 had nothing to fetch.
    EXPECT_THAT(outcomes(records),
                ElementsAre("batch_error", "no_img", "ok here.jpg", "batch_error", "timeout", "True"));
}

TEST_F(PhotoDownload, FetchesEightAtATime) {
    // The server's handler points to the gauge, so the gauge must outlive the downloads. With 20
    // records waiting, a ninth request at once would show.
    const test::OverlapGauge gauge(server, "lh3.googleusercontent.com/*", 8);
    std::vector<Record> records;
    for (int id = 1; id <= 20; ++id) records.emplace_back(place(id, PHOTO_URL));
    download_photos_sync(pointers_to(records), folder.path());
    EXPECT_EQ(gauge.peak(), 8);
    EXPECT_THAT(outcomes(records), testing::Each(StartsWith("ok ")));
}

class PhotoPrefetch : public test::BrowserTest {
protected:
    PhotoPrefetch() { test::install_websites(server); }

    // The long default patience means that a false result has another cause than lateness, unless
    // a test passes a shorter limit.
    bool prefetch(std::vector<Record>& records, Milliseconds patience = 300s) {
        return prefetch_photos(page_ref, pointers_to(records), folder / "photos", patience);
    }

    test::TempDir folder;
    AutomationLoop automation;
    // Members are constructed in the order of their declaration, so this one has to follow
    // automation.
    const PageRef page_ref{page, session.context(), automation};
};

TEST_F(PhotoPrefetch, SendsTheBrowsersCookiesButNeverLogsThem) {
    // The cookie's value contains "timeout", yet the broken picture's record must end as "error".
    show("<script>document.cookie = 'login=secret-timeout'</script>", "https://img.sites.test/login");
    echo_header(server, "img.sites.test/");
    server.fail("img.sites.test/broken");

    // With no picture to fetch, the prefetch succeeds without creating its folder.
    std::vector<Record> records{place(1, "")};
    EXPECT_TRUE(prefetch(records));
    EXPECT_FALSE(fs::exists(folder / "photos"));

    records.emplace_back(place(2, "https://img.sites.test/?header=Cookie"));
    records.emplace_back(place(3, "https://img.sites.test/broken"));
    const auto log = log_of([&] { EXPECT_TRUE(prefetch(records)); });
    EXPECT_THAT(outcomes(records), ElementsAre("no_img", "ok 2_Café.jpg", "error"));
    EXPECT_EQ(read_file(folder / "photos/2_Café.jpg"), "login=secret-timeout");
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Playwright error"), testing::Not(HasSubstr("secret"))));
}

TEST_F(PhotoPrefetch, GivesUpWithTheRecordsUnchangedWhenItIsLateOrTheBrowserGoes) {
    server.on("img.sites.test/hangs", [&](const auto&, auto&) { server.stall(); });
    std::vector<Record> records{place(1, PHOTO_URL), place(2, "https://img.sites.test/hangs")};
    // Record 1 has a picture that could arrive in time, but it must stay unchanged as well: a
    // prefetch that gives up reports nothing.
    EXPECT_FALSE(prefetch(records, 500ms));
    // Getting this empty job's result shows that the loop still takes work after the prefetch gave
    // up. The hanging picture must not have been asked for again.
    automation.submit([] {}).get();
    EXPECT_LE(server.requests("img.sites.test/hangs").size(), 1);
    EXPECT_THAT(outcomes(records), ElementsAre("", ""));

    // The browser dies while a request is waiting for its answer.
    server.before_answering("img.sites.test/hangs", [&] { kill_browser(); });
    EXPECT_FALSE(prefetch(records));
    EXPECT_THAT(outcomes(records), ElementsAre("", ""));
}

}  // namespace
}  // namespace quillbay
