// What needs no server.
#include <gmock/gmock.h>

#include "fixtures/environment.h"
#include "platform/paths.h"
#include "support/feedback_client.h"
#include "support/installer.h"
#include "support/updater.h"
#include "support/version_precedence.h"

namespace quillbay {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::string FORTY_NINES(40, '9');

/// An object whose first member is nested without reason, followed by one that would be read.
std::string deeply_nested(const std::string& member) {
    return "{\"" + member + "\":" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"error":"x"})";
}

TEST(ApiBase, TheVariableOverridesTheBuiltInRoot) {
    for (const auto& [value, root] : Pairs{{"http://a.test/api///", "http://a.test/api"}, {"x/ ", "x/ "}, {"//", ""}}) {
        const test::ScopedVariable variable("QUILLBAY_API_BASE", value);
        EXPECT_EQ(api_base(), root);
    }
    const test::ScopedVariable unset("QUILLBAY_API_BASE", std::nullopt);
    // This program is not called "quillbay", so only the build decides.
    const auto built_in = api_base();
    EXPECT_EQ(built_in, QUILLBAY_PACKAGED ? QUILLBAY_PROD_API_BASE : "http://127.0.0.1:8000/api");
    const test::ScopedVariable empty("QUILLBAY_API_BASE", "");
    EXPECT_EQ(api_base(), built_in);
}

TEST(VersionPrecedence, RanksEveryPair) {
    // Each row ranks below the next, and the texts within a row are equal.
    const std::vector<Texts> rows{
        {"", "abc", "0.0.0"},
        {"1.0.0-", "1.0.0-."},
        {"1.0.0-0"},
        {"1-2.3", "1.0.0-2.3"},
        {"1.0.0-" + FORTY_NINES},
        {"1.0.0-RC.1"},
        {"1.0.0-alpha"},
        {"1.0.0-alpha.1"},
        {"1.0.0-alpha.beta"},
        {"1.0.0-beta.2"},
        {"1.0.0-beta.11"},
        {"1.0.0-rc.1", "1.0.0-rc.01", "1.0.0-rc..1", "1.0.0-rc.1+build.7"},
        {"1.0.0-rc-2"},
        {"1.0.0", "1.0.0+build-5", "01"},
        {"1.0.2", "1..2"},
        {"1.2.0", "v1.2", " Vv1.2 ", "1.a2"},
        {"1.2.3", "1.2.3.4", "1.2.3a"},
        {"1.9.0"},
        {"1.10.0"},
        {"10.0.0"},
        {FORTY_NINES},
        {'1' + std::string(40, '0')},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            for (const auto& left : rows[i]) {
                EXPECT_TRUE(compare_versions(left, rows[j].front()) == (i <=> j)) << left << " : " << rows[j].front();
            }
        }
    }
    EXPECT_FALSE(is_below_minimum("0.0.0-rc", " "));
}

TEST(VersionStatus, ReadsAnyAnswer) {
    using enum UpdateStatus;
    const std::vector<std::pair<std::string, VersionStatus>> cases{
        {"{}", {Current}},
        {R"({"version": "1.0.1", "min_supported_version": "1.0.1", "unsupported": true})", {Current, {"1.0.1"}}},
        {R"({"version": " v1.1", "download_url": " HTTPS://a.test/S ", "changelog": "New\n"})",
         {Update, {" v1.1", "HTTPS://a.test/S", "New\n"}}},
        {R"({"version": "2", "download_url": "http://a.test/s"})", {Update, {"2"}}},
        {R"({"version": "1.0.0", "min_supported_version": "1.0.2"})", {Update, {"1.0.0", "", "", true}}},
        {R"({"version": 0.0, "download_url": {}, "changelog": false, "min_supported_version": null})", {Current}},
        {R"({"version": 2.5, "download_url": ["https://a.test"], "changelog": [1]})", {Update, {"2.5", "", "[1]"}}},
        {R"({"version": ")" + FORTY_NINES + "\"}", {Update, {FORTY_NINES}}},
        {"{\"changelog\": \"a\xFF\"}", {Current, {"", "", "a\uFFFD"}}},
        {"", {Error}},
        {"<html>", {Error}},
        {"null", {Error}},
        {R"([{"version": "2"}])", {Error}},
        {deeply_nested("version"), {Error}},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(body.substr(0, 120));
        const auto read = read_version_status(body, "1.0.1");
        EXPECT_EQ(read.status, expected.status);
        EXPECT_EQ(read.offer, expected.offer);
    }
}

TEST(UpdateMessage, HoldsOnlyWhatTheOfferHas) {
    const auto whole = format_update_message({" 2.0 ", "https://a.test/s", "\n\nOne\nTwo\n", true});
    EXPECT_EQ(whole.title, "Update required");
    EXPECT_EQ(whole.body,
              "This version is no longer supported.\nQuillbay 2.0 is available.\n\nOne\nTwo\n\n"
              "Download:\nhttps://a.test/s");
    EXPECT_EQ(format_update_message({.download_url = "https://a.test/s"}).body, "Download:\nhttps://a.test/s");
    EXPECT_EQ(format_update_message({}).title, "Update available");
    EXPECT_EQ(format_update_message({}).body, "");
}

TEST(InstallerPath, StaysInTheUpdatesFolder) {
    const Pairs cases{{" v1.2.3 ", "1.2.3"},
                      {" vV", "latest"},
                      {"+", "_"},
                      {"1.2.3-beta.1+build.7", "1.2.3-beta.1_build.7"},
                      {"/../..\\c: x", "_.._.._c__x"},
                      {"é²😀", "é²_"}};
    for (const auto& [version, cleaned] : cases) {
        const auto name = platform::to_path("quillbay_setup_" + cleaned + ".exe");
        EXPECT_EQ(installer_dest_path(version), platform::app_data_dir() / "updates" / name);
    }
}

TEST(FeedbackRejection, QuotesTheFirstReasonThatIsNotEmpty) {
    const Pairs cases{
        {R"({"error": "c", "errors": [], "message": "Bad request"})", " (Bad request)"},
        {R"({"message": "m", "errors": ["a", null, false, 0]})", " (['a', None, False, 0])"},
        {R"({"errors": {"message": ["x"], "email": {}}})", " ({'message': ['x'], 'email': {}})"},
        {R"({"errors": 0, "message": "", "error": true})", " (True)"},
        {R"({"errors": null, "detail": "x"})", ""},
        {R"(["errors"])", ""},
        {"<html>", ""},
        {deeply_nested("errors"), ""},
    };
    for (const auto& [body, detail] : cases) {
        EXPECT_EQ(rejection_message(422, body), "Feedback could not be sent (HTTP 422)" + detail + '.');
    }
}

}  // namespace
}  // namespace quillbay
