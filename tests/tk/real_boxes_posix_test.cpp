// On X11 the boxes are Tk widgets.
#include <gmock/gmock.h>

#include "fixtures/virtual_display.h"
#include "tk/application.h"
#include "tk/dialogs.h"

namespace quillbay::tk {
namespace {

TEST(RealBoxes, AcceptOurOptionsAndGiveTheirAnswers) {
    test::use_virtual_display();
    const Application real;
    const auto& parent = real.root();
    const auto press_when_shown = [&](const char* name) {
        const Widget button(parent.interpreter(), name);
        auto poll = std::make_shared<Callback>();
        *poll = [&parent, button, weak = std::weak_ptr(poll)] {
            if (button.exists() && button.winfo("viewable") && !parent.run({"grab", "current"}).empty()) {
                button.call({"invoke"});
            } else {
                parent.after(20ms, *weak.lock());
            }
        };
        parent.after(20ms, *poll);
        return poll;
    };
    auto poll = press_when_shown(".__tk__messagebox.yes");
    EXPECT_TRUE(ask_yes_no(parent, "Title", "Sure?"));
    poll = press_when_shown(".__tk__messagebox.cancel");
    EXPECT_FALSE(ask_ok_cancel(parent, "Title", "Sure?"));
    poll = press_when_shown(".__tk_filedialog.contents.f2.ok");
    EXPECT_THAT(ask_save_file(parent, {{"initialfile", "é [x]"}, {"defaultextension", ".csv"}}).value_or(""),
                testing::EndsWith("/é [x].csv"));
}

}  // namespace
}  // namespace quillbay::tk
