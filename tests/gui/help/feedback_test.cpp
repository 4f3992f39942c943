#include "base/log.h"
#include "fixtures/fast_clock.h"
#include "gui/help/help_test.h"
#include "sites/service/web_service.h"

namespace quillbay {
namespace {

using test::FEEDBACK_ROUTE;
using testing::ElementsAre;
using testing::StartsWith;

class Feedback : public test::HelpTest {
protected:
    void send(const std::string& text) const {
        message.call({"replace", "1.0", "end", text});
        test::click(form, "Send feedback");
    }

    test::StandInServer server;
    test::FeedbackInbox inbox{server};
    tk::Window form = open("Send feedback...");
    tk::Widget message = test::widgets_of_class(form, "Text").at(0);
};

TEST_F(Feedback, AnAcceptedReportIsSentOnceAndClosesTheForm) {
    test::widgets_of_class(form, "TCombobox").at(0).call({"current", 1});
    test::widgets_of_class(form, "TEntry").at(0).call({"insert", 0, " zoe@sites.test "});
    send("\n No [rows] \n");
    test::click(form, "Sending…");
    EXPECT_EQ(next_box(), "info|Send Feedback|Thanks — your report was sent to the Quillbay team.");
    EXPECT_FALSE(form.exists());
    EXPECT_THAT(
        inbox.reports(),
        ElementsAre(StartsWith(R"({"message":"No [rows]","crawl_mode":"local","contact_email":"zoe@sites.test",)")));
}

TEST_F(Feedback, TheMessageHoldsOneTo5000Characters) {
    send(" \n ");
    EXPECT_EQ(next_box(), "warning|Send Feedback|Please describe the issue before sending.");
    const auto longest = std::string(4998, 'x') + "é😀";
    send(longest + 'x');
    EXPECT_EQ(next_box(), "warning|Send Feedback|Message is too long (max 5000 characters).");

    send(longest + "\n ");
    EXPECT_THAT(next_box(), StartsWith("info|"));
    EXPECT_THAT(inbox.reports(), ElementsAre(StartsWith(R"({"message":")" + longest +
                                                        R"(","crawl_mode":"maps","contact_email":null,)")));
}

TEST_F(Feedback, AFailureKeepsWhatWasTyped) {
    test::answer_with(server, FEEDBACK_ROUTE, 422, R"({"errors": ["a", "b"]})");
    send("No rows");
    EXPECT_EQ(next_box(), "error|Send Feedback|Feedback could not be sent (HTTP 422) (['a', 'b']).");

    server.redirect(FEEDBACK_ROUTE, "http://127.0.0.1:1/");
    test::click(form, "Send feedback");
    EXPECT_EQ(next_box(), "error|Send Feedback|Network error: Unable to reach feedback server.");
    EXPECT_EQ(message.call({"get", "1.0", "end-1c"}), "No rows");
}

TEST_F(Feedback, AReportOutlivesItsFormAndItsOutcomeIsDropped) {
    configure_logging();
    testing::internal::CaptureStderr();
    send("No rows");
    test::click(form, "Cancel");
    ASSERT_TRUE(pump_until([this] { return inbox.reports().size() == 1; }));

    // By the end of a later exchange the report's outcome has come and gone.
    test::install_web_service(server);
    server.before_answering(test::VERSION_ROUTE, [this] { server.stall(300ms); });
    menu.call({"invoke", "Check for updates..."});
    EXPECT_THAT(next_box(), StartsWith("info|Quillbay|"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("Exception")));
}

TEST_F(Feedback, LeavingDoesNotWaitForStalledRequests) {
    test::FastClock clock;
    clock.set_factors(1, 100);
    server.on("127.0.0.1/api/*", [this](const auto&, auto&) { server.stall(); });
    send("No rows");
    menu.call({"invoke", "Check for updates..."});
    ASSERT_TRUE(pump_until([this] { return server.requests().size() == 2; }));

    EXPECT_LT(test::time_of([this] { help.reset(); }), 20s);
    root.run({"update"});
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
}

}  // namespace
}  // namespace quillbay
