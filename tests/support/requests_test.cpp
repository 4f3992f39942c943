// The three requests, against the stand-in service.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "base/cancellation.h"
#include "fixtures/environment.h"
#include "fixtures/fast_clock.h"
#include "model/version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "sites/service/web_service.h"
#include "support/feedback_client.h"
#include "support/http.h"
#include "support/installer.h"
#include "support/updater.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;
using test::FEEDBACK_ROUTE;
using test::INSTALLER_ROUTE;
using test::VERSION_ROUTE;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class WebService : public testing::Test {
protected:
    WebService() { test::install_web_service(server); }

    /// The route announces `length` bytes and sends one whenever `before_byte` agrees; else it hangs up.
    void trickle(const char* route, std::size_t length, const std::function<bool(std::size_t)>& before_byte) {
        server.on(route, [=](const auto&, httplib::Response& response) {
            response.set_content_provider(length, "application/octet-stream", [=](auto offset, auto, auto& sink) {
                return before_byte(offset) && sink.write("x", 1);
            });
        });
    }

    void stall_after_first_byte(const char* route) {
        trickle(route, 2, [this](std::size_t offset) {
            if (offset > 0) server.stall();
            return true;
        });
    }

    test::StandInServer server;
};

TEST_F(WebService, TheCheckNeedsAWholeAnswerWithStatus200) {
    EXPECT_EQ(fetch_version_status(VERSION).status, UpdateStatus::Current);
    test::offer_update(server, "99.0", "Faster.");
    EXPECT_EQ(fetch_version_status(VERSION).offer, (UpdateOffer{"99.0", test::installer_url(server), "Faster."}));

    const auto fails = [] { return fetch_version_status(VERSION).status == UpdateStatus::Error; };
    {
        const test::ScopedVariable untrusted("QUILLBAY_API_BASE",
                                             fmt::format("https://127.0.0.1:{}/api", server.https_port()));
        EXPECT_TRUE(fails());
    }
    for (const int status : {201, 404, 500}) {
        test::answer_with(server, VERSION_ROUTE, status, "{}");
        EXPECT_TRUE(fails()) << status;
    }
    test::answer_with(server, VERSION_ROUTE, 200, "{}" + std::string(2'000'000, ' '));
    EXPECT_TRUE(fails());
    server.redirect(VERSION_ROUTE, "/api/version");
    EXPECT_TRUE(fails());

    test::FastClock clock;
    clock.set_factors(1, 0.05);
    server.on(VERSION_ROUTE, [this](const auto&, auto&) { server.stall(); });
    EXPECT_TRUE(fails());
}

TEST_F(WebService, TheTimeOutCountsSilenceAndNotTheWholeExchange) {
    const http::Request request{.url = api_base() + "/version", .timeout = 2s};
    trickle(VERSION_ROUTE, 30, [this](std::size_t) {
        server.stall(100ms);
        return true;
    });
    EXPECT_EQ(http::fetch(request).body, std::string(30, 'x'));

    stall_after_first_byte(VERSION_ROUTE);
    EXPECT_THROW(http::fetch(request), http::Error);
}

TEST_F(WebService, AReportArrivesWholeAlsoAtAMovedAddress) {
    const test::FeedbackInbox inbox(server, "127.0.0.1/moved");
    server.redirect(FEEDBACK_ROUTE, "/moved");
    submit_feedback({"No \"café\"\nrows", "maps", std::nullopt});
    EXPECT_THAT(inbox.reports(),
                ElementsAre(fmt::format(R"({{"message":"No \"café\"\nrows","crawl_mode":"maps","contact_email":null,)"
                                        R"("app_version":"{}","product":"quillbay","os":"{}"}})",
                                        VERSION, platform::os_description())));
}

TEST_F(WebService, AReportIsRejectedFromStatus400OrDoesNotArrive) {
    const auto submit = [] { submit_feedback({"Broken", "other", "a@b.test"}); };
    test::answer_with(server, FEEDBACK_ROUTE, 399);
    EXPECT_NO_THROW(submit());
    test::answer_with(server, FEEDBACK_ROUTE, 200, std::string(2'000'000, ' '));
    EXPECT_NO_THROW(submit());
    test::answer_with(server, FEEDBACK_ROUTE, 400, R"({"error": "No"})");
    EXPECT_THAT(submit, ThrowsMessage<ServiceRequestError>(StrEq("Feedback could not be sent (HTTP 400) (No).")));
    test::answer_with(server, FEEDBACK_ROUTE, 400, R"({"error": ")" + std::string(2'000'000, 'x') + "\"}");
    EXPECT_THAT(submit, ThrowsMessage<ServiceRequestError>(StrEq("Feedback could not be sent (HTTP 400).")));

    const auto without_scheme = fmt::format("127.0.0.1:{}/api", server.http_port());
    for (const auto& root : Texts{"/", "http://127.0.0.1:1/api", without_scheme}) {
        const test::ScopedVariable variable("QUILLBAY_API_BASE", root);
        EXPECT_THAT(submit,
                    ThrowsMessage<ServiceRequestError>(StrEq("Network error: Unable to reach feedback server.")));
    }
}

class InstallerDownload : public WebService {
protected:
    InstallerDownload() {
        fs::create_directory(destination.parent_path());
        platform::save_file(destination, "older");
    }

    void download() const { download_installer(url, destination, ca_file); }

    void expect_only_file(const std::string& bytes) const {
        EXPECT_TRUE(platform::read_file(destination) == bytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(destination.parent_path()), {}), 1);
    }

    void expect_failure(const std::string& message) const {
        EXPECT_THAT([this] { download(); }, ThrowsMessage<InstallerDownloadError>(StrEq(message)));
        expect_only_file("older");
    }

    test::TempDir folder;
    fs::path destination = folder / "updates" / "setup.exe";
    fs::path partial = folder / "updates" / "setup.exe.part";
    std::string url = test::installer_url(server);
    fs::path ca_file = test::StandInServer::certificate_file();
};

TEST_F(InstallerDownload, FollowsHttpsRedirectsAndReplacesOlderFiles) {
    platform::save_file(partial, "left over");
    server.redirect("127.0.0.1/latest setup", url);
    url = fmt::format(" HTTPS://127.0.0.1:{}/latest setup ", server.https_port());
    download();
    expect_only_file(test::installer_bytes());
}

TEST_F(InstallerDownload, ABadAnswerLeavesTheOlderInstaller) {
    platform::save_file(partial, "left over");
    test::answer_with(server, INSTALLER_ROUTE, 404, "Not found");
    expect_failure("Download failed (HTTP 404).");
    test::answer_with(server, INSTALLER_ROUTE, 204);
    expect_failure("Download failed (HTTP 204).");
    test::answer_with(server, INSTALLER_ROUTE, 200);
    expect_failure("Download failed (empty file).");
    trickle(INSTALLER_ROUTE, 100, [](std::size_t offset) { return offset < 50; });
    expect_failure("Download failed.");
}

TEST_F(InstallerDownload, TakesNothingButTrustedHttps) {
    ca_file.clear();
    expect_failure("Download failed.");
    ca_file = test::StandInServer::certificate_file();

    const auto plain = fmt::format("http://127.0.0.1:{}/plain.exe", server.http_port());
    server.serve("127.0.0.1/plain.exe", "tampered with");
    server.redirect(INSTALLER_ROUTE, plain);
    expect_failure("Download failed.");
    url = plain;
    expect_failure("Download URL must be HTTPS.");
    EXPECT_THAT(server.requests(), ElementsAre(INSTALLER_ROUTE));
}

TEST_F(InstallerDownload, AFolderThatCannotBeMadeIsAFailedDownload) {
    EXPECT_THAT([this] { download_installer(url, destination / "setup.exe", ca_file); },
                ThrowsMessage<InstallerDownloadError>(StrEq("Download failed.")));
}

TEST_F(InstallerDownload, CancellingLeavesNoPartialFile) {
    stall_after_first_byte(INSTALLER_ROUTE);
    std::jthread job([this](const std::stop_token& token) {
        const CancellationScope scope(token);
        EXPECT_THROW(download(), Cancelled);
    });
    ASSERT_TRUE(test::eventually([this] { return fs::exists(partial) && !server.requests().empty(); }));
    job.request_stop();
    EXPECT_LT(test::time_of([&] { job.join(); }), 20s);
    expect_only_file("older");
}

}  // namespace
}  // namespace quillbay
