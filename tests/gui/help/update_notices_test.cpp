#include "base/guard.h"
#include "fixtures/environment.h"
#include "gui/help/help_test.h"
#include "model/version.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sites/service/web_service.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;
using test::INSTALLER_ROUTE;
using test::VERSION_ROUTE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Updates : public test::HelpTest {
protected:
    Updates() { test::install_web_service(server); }

    void wait_until_idle() {
        ASSERT_TRUE(pump_until([this] { return !updates.is_busy(); }));
    }

    /// Once the prompt is there, notes it in `prompts` as "title|text" and presses this button.
    void answer_prompt(const std::string& button) {
        root.after(10ms, [this, button] {
            const auto prompt = root.grab_holder().value_or(root);
            if (!prompt.wm("title").starts_with("Update")) return answer_prompt(button);
            prompts.push_back(prompt.wm("title") + '|' + test::texts_in(prompt).at(0));
            prompt.update_idletasks();
            EXPECT_LT(prompt.winfo("reqheight"), prompt.winfo("screenheight"));
            test::click(prompt, button);
        });
    }

    void check_and_answer(const std::string& button) {
        answer_prompt(button);
        updates.check_for_updates();
        wait_until_idle();
    }

    std::string entry_label(int position) const { return menu.call({"entrycget", position, "-label"}); }

    test::TempUserFolder user_folder;
    const fs::path folder = platform::app_data_dir() / "updates";
    test::StandInServer server;
    Texts log;
    Texts prompts;
    gui::UpdateNotices updates{root, menu, [this](const std::string& line) { log.push_back(line); },
                               test::StandInServer::certificate_file()};
};

TEST_F(Updates, WithoutAnUpdateOnlyTheManualCheckSpeaks) {
    const auto check_both_ways = [this] {
        updates.begin_silent_update_check();
        updates.check_for_updates();  // Dropped, as the first is still under way.
        wait_until_idle();
        EXPECT_THAT(take_boxes(), IsEmpty());
        updates.check_for_updates();
        return next_box();
    };
    EXPECT_EQ(check_both_ways(), "info|Quillbay|Quillbay v" + std::string(VERSION) + " is up to date.");
    test::answer_with(server, VERSION_ROUTE, 500);
    EXPECT_EQ(check_both_ways(), "warning|Quillbay|Could not reach the update server.");
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Updates, AnUpdateGetsOneMenuEntryThatOffersTheLatest) {
    test::offer_update(server, "98.0", "[exit] $x {%W");
    answer_prompt("Later");
    updates.begin_silent_update_check();
    wait_until_idle();
    EXPECT_THAT(prompts, ElementsAre("Update available|Quillbay 98.0 is available.\n\n[exit] $x {%W\n\nDownload:\n" +
                                     test::installer_url(server) +
                                     "\n\nDownload the installer to this PC now? "
                                     "Quillbay saves it here; your browser is not used."));

    test::offer_update(server, "99.0");
    check_and_answer("Later");
    EXPECT_EQ(entry_label(0), "Update available (98.0)...");
    EXPECT_EQ(entry_label(1), "Check for updates...");
    answer_prompt("Later");
    menu.call({"invoke", 0});
    EXPECT_THAT(prompts.at(2), HasSubstr("Quillbay 99.0 is available."));
    EXPECT_THAT(log, ElementsAre("Update available: 98.0", "Update available: 99.0"));
}

TEST_F(Updates, ThePromptGivesTheGrabBackToAnOpenWindow) {
    const auto about = open("About Quillbay Lite");
    test::offer_update(server, "99.0");
    check_and_answer("Later");
    EXPECT_EQ(root.run({"grab", "current"}), about.tk_name());
}

TEST_F(Updates, WithoutAnHttpsInstallerThereIsOnlyANotice) {
    test::answer_with(server, VERSION_ROUTE, 200, R"({"min_supported_version": "99"})");
    updates.begin_silent_update_check();
    EXPECT_EQ(next_box(), "warning|Update required|This version is no longer supported.");
    EXPECT_EQ(entry_label(0), "Update required...");

    test::answer_with(server, VERSION_ROUTE, 200, R"({"version": "99", "download_url": "http://127.0.0.1/s.exe"})");
    updates.check_for_updates();
    EXPECT_EQ(next_box(), "info|Update available|Quillbay 99 is available.");
    EXPECT_THAT(log, ElementsAre("Update required", "Update available: 99"));
}

TEST_F(Updates, EndlessTextsLeaveThePromptUsable) {
    for (const auto& changelog : {std::string(300'000, 'x'), "a" + std::string(100'000, '\n') + "b"}) {
        test::offer_update(server, std::string(100'000, '9'), changelog);
        check_and_answer("Later");
    }
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_LT(entry_label(0).size(), 100);
}

TEST_F(Updates, ADownloadEndsWithAnOfferToOpenItsFolder) {
    // The only program on the path: a file manager that notes what it was asked to open.
    const test::TempDir programs;
    platform::save_file(programs / "xdg-open", "#!/bin/sh\necho \"$@\" >> \"$0.log\"\n");
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);
    const test::ScopedVariable path("PATH", platform::to_utf8(programs.path()));

    test::offer_update(server, "v99.0");
    const auto installer = platform::to_utf8(folder / "quillbay_setup_99.0.exe");
    const auto question = "question|Installer saved|Saved to:\n" + installer +
                          "\n\nRun this installer, then reopen Quillbay.\n\nOpen the folder now?";
    for (const auto* answer : {"no", "yes"}) {
        answer_next_box(answer);
        check_and_answer("Download now");
        EXPECT_EQ(next_box(), question);
    }
    EXPECT_TRUE(platform::read_file(installer) == test::installer_bytes());
    EXPECT_THAT(Texts(log.begin(), log.begin() + 3),
                ElementsAre("Update available: v99.0", "Downloading…", "Saved to " + installer));
    const auto opened = [&] { return guarded([&] { return platform::read_file(programs / "xdg-open.log"); }); };
    EXPECT_TRUE(pump_until([&] { return opened() == platform::to_utf8(folder) + '\n'; }));

    fs::remove(programs / "xdg-open");
    answer_next_box("yes");
    check_and_answer("Download now");
    EXPECT_EQ(next_box(), question);
    EXPECT_EQ(next_box(), "info|Installer saved|" + platform::to_utf8(folder));
}

TEST_F(Updates, AFailedDownloadIsReportedAndCanBeTriedAgain) {
    test::offer_update(server, "99.0");
    test::answer_with(server, INSTALLER_ROUTE, 503);
    check_and_answer("Download now");
    EXPECT_EQ(next_box(), "warning|Download failed|Download failed (HTTP 503).");
    EXPECT_THAT(log, ElementsAre("Update available: 99.0", "Downloading…", "Download failed"));

    test::install_web_service(server);
    answer_prompt("Download now");
    menu.call({"invoke", 0});
    EXPECT_THAT(next_box(), StartsWith("question|Installer saved|"));
}

}  // namespace
}  // namespace quillbay
