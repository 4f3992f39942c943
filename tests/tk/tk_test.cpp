#include "fixtures/tk_test.h"

#include <thread>

#include "base/log.h"
#include "tk/dialogs.h"
#include "tk/variable.h"

namespace quillbay::tk {
namespace {

using testing::ElementsAre;

class Tk : public test::TkTest {};

TEST_F(Tk, AnyTextPassesAsData) {
    const auto table = ttk::Treeview(root, {{"columns", {"a", "b"}}});
    for (const std::string& text : Texts{"{", "} [exit] $x \\", "100%x", "-text", "007", "", "é😀\n", {"a\0b", 3}}) {
        EXPECT_EQ(Label(root, {{"text", text}}).cget("text"), text);
        EXPECT_EQ(StringVar(root, text).get(), text);

        const Text log(root, {{"state", "disabled"}});
        log.append(text, "tag");
        EXPECT_EQ(log.contents(), text);
        EXPECT_EQ(log.cget("state"), "disabled");

        const auto row = table.call({"insert", "", "end"}, {{"values", {text, "z"}}});
        EXPECT_THAT(table.call_for_list({"item", row, "-values"}), ElementsAre(text, "z"));

        show_error(root, "Title", text);
        EXPECT_EQ(take_boxes().at(0).at("message"), text);
    }
    EXPECT_EQ(StringVar(root, "a\xFF").get(), "a\uFFFD");
    EXPECT_THROW(root.configure({{"no_such_option", 1}}), Error);
}

TEST_F(Tk, VariablesFollowTheirWidgets) {
    const BooleanVar ticked(root);
    Checkbutton(root, {{"variable", ticked}}).call({"invoke"});
    EXPECT_TRUE(ticked.get());

    const StringVar typed(root);
    Texts seen;
    typed.trace_write([&] { seen.push_back(typed.get()); });
    Entry(root, {{"textvariable", typed}}).call({"insert", 0, "a"});
    typed.set("b");
    EXPECT_THAT(seen, ElementsAre("a", "b"));
}

TEST_F(Tk, ABindingGetsItsEventAndCanEndIt) {
    const auto frame = Frame(root, {{"width", 50}, {"height", 50}}).pack();
    int reached_root = 0;
    root.bind("<Button-1>", [&] { ++reached_root; });
    frame.bind_event("<Button-1>",
                     [](const Event& event) { return event.x > 10 ? Propagation::Break : Propagation::Continue; });
    root.run({"update"});
    for (const int x : {5, 20}) root.run({"event", "generate", frame, "<Button-1>"}, {{"x", x}});
    EXPECT_EQ(reached_root, 1);
}

TEST_F(Tk, AnExceptionInACallbackIsLoggedAndLeavesTclSound) {
    configure_logging();
    testing::internal::CaptureStderr();
    const Button button(root, {{"command", [] { throw std::runtime_error("from a button"); }}});
    for (int i = 0; i < 1200; ++i) button.call({"invoke"});
    bool went_on = false;
    root.after(0ms, [] { throw std::runtime_error("from a timer"); });
    root.after(1ms, [&] { went_on = true; });
    EXPECT_TRUE(pump_until([&] { return went_on; }));

    const auto log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(" ERROR [app.tk] Exception in a callback: from a button"));
    EXPECT_THAT(log, testing::HasSubstr("from a timer"));
}

TEST_F(Tk, CallbacksAndTimersAreFreedWithTheirWidgetEvenFromInside) {
    const auto state = std::make_shared<int>(0);
    const Toplevel dialog(root);
    const Button button(Frame(dialog), {{"command", [state, dialog] {
                                             dialog.destroy();
                                             ++*state;
                                         }}});
    button.bind("<Return>", [state] {});
    dialog.on_close([state] {});
    dialog.after(1h, [state] {});
    root.after(0ms, [button] { button.call({"invoke"}); });

    dialog.wait_until_destroyed();
    EXPECT_EQ(*state, 1);
    EXPECT_EQ(state.use_count(), 1);
    dialog.wait_until_destroyed();
}

TEST_F(Tk, ClosingTheRootEndsNestedWaitsAndTheMainLoop) {
    root.after(0ms, [&] {
        root.after(10ms, [&] { root.destroy(); });
        Toplevel(root).wait_until_destroyed();
        ADD_FAILURE() << "The callback went on without its windows.";
    });
    application->run();
    EXPECT_FALSE(root.exists());
    EXPECT_THROW(root.wm("title"), ApplicationClosed);
}

TEST_F(Tk, PostedFunctionsRunInOrderAndAreDroppedAfterTheEnd) {
    const auto poster = root.poster();
    std::vector<int> order;
    std::jthread([&] {
        for (int i = 0; i < 1000; ++i) poster.post([&, i] { order.push_back(i); });
    }).join();
    EXPECT_TRUE(pump_until([&] { return order.size() == 1000; }));
    EXPECT_TRUE(std::ranges::is_sorted(order));

    const auto state = std::make_shared<int>();
    poster.post([state] { ADD_FAILURE(); });
    application.reset();
    std::jthread([&] { poster.post([state] { ADD_FAILURE(); }); }).join();
    EXPECT_EQ(state.use_count(), 1);
    Application().root().run({"update"});
}

TEST_F(Tk, PostedFunctionsWaitUntilABoxHasClosed) {
    root.run({"proc", "tk_messageBox", "args", "update"});
    bool ran = false;
    root.poster().post([&] { ran = true; });
    show_info(root, "Title", "Text");
    EXPECT_FALSE(ran);
    EXPECT_TRUE(pump_until([&] { return ran; }));
}

}  // namespace
}  // namespace quillbay::tk
