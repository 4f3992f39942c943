/*
 * Shows a form for a problem report, checks the input and sends it in the background. `build_form`
 * creates the widgets and gathers their handles in a FeedbackForm, which the Send button's command
 * keeps. A click runs `on_send` on the Tk thread, `submit_feedback` then runs on a job's thread,
 * and `on_done` comes back to the Tk thread with an error text or none. Only a report that was
 * sent closes the form; after an error the user can try again with the text still there.
 */
#include "gui/help/feedback_dialog.h"

#include <fmt/format.h>

#include <array>

#include "gui/help/help_window.h"
#include "gui/look.h"
#include "support/feedback_client.h"
#include "tk/dialogs.h"
#include "tk/variable.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view TITLE = "Send Feedback";
constexpr std::string_view SEND_LABEL = "Send feedback";
constexpr std::size_t MAX_MESSAGE_LENGTH = 5000;

// `label` is what the user sees in the list, `api_mode` what the report carries.
struct ModeChoice {
    std::string_view label;
    std::string_view api_mode;
};

constexpr ModeChoice MAPS_CHOICE{"Google Maps", "maps"};
constexpr ModeChoice LOCAL_CHOICE{"Google Business", "local"};
constexpr ModeChoice LINKEDIN_CHOICE{"LinkedIn", "linkedin"};
constexpr ModeChoice FACEBOOK_CHOICE{"Facebook Pages", "facebook"};
constexpr ModeChoice OTHER_CHOICE{"Other", "other"};
// The order here is the order in the drop-down list.
constexpr std::array MODE_CHOICES{MAPS_CHOICE, LOCAL_CHOICE, LINKEDIN_CHOICE, FACEBOOK_CHOICE, OTHER_CHOICE};

/// Understands the form's own labels and the main window's.
ModeChoice choice_for_label(std::string_view label) {
    // Case and outer spaces do not matter. The tests run in order, so a label with both "business"
    // and "map" counts as local. "Google Maps" fails the first three tests and matches "map"; an
    // empty label ends at Other.
    const auto text = to_lower(trim(label));
    if (contains(text, "business") || text == "local") return LOCAL_CHOICE;
    if (contains(text, "linkedin")) return LINKEDIN_CHOICE;
    if (contains(text, "facebook")) return FACEBOOK_CHOICE;
    return contains(text, "map") ? MAPS_CHOICE : OTHER_CHOICE;
}

void add_caption(const tk::Widget& fields, std::string_view text) {
    tk::ttk::Label(fields, {{"text", text}, {"font", bold_font(9)}}).pack({{"anchor", "w"}});
}

// The box is read-only, so the user can only pick one of the listed labels, and `choice_for_label`
// leads each of these back to its own entry. A new entry needs a matching test there, or it is
// reported as "other".
void add_mode_box(const tk::Widget& fields, const tk::StringVar& mode) {
    Texts labels;
    for (const auto& choice : MODE_CHOICES) labels.emplace_back(choice.label);
    add_caption(fields, "Crawl mode");
    tk::ttk::Combobox(fields, {{"textvariable", mode}, {"values", labels}, {"state", "readonly"}})
        .pack({{"fill", "x"}, {"pady", {2, 10}}});
}

tk::Text add_message_box(const tk::Widget& fields) {
    add_caption(fields, "What went wrong?");
    return tk::Text(fields, {{"height", 8}, {"wrap", "word"}, {"font", font(9)}})
        .pack({{"fill", "both"}, {"expand", true}, {"pady", {2, 10}}});
}

void add_email_field(const tk::Widget& fields, const tk::StringVar& email) {
    add_caption(fields, "Contact email (optional)");
    tk::ttk::Entry(fields, {{"textvariable", email}}).pack({{"fill", "x"}, {"pady", {2, 4}}});
}

/// What to tell the user of a submission that has ended; none when it succeeded.
OptionalText failure_of(std::future<void>& submission) {
    // `get` rethrows what the work threw, and may be called only once on a future. The handlers
    // are tried in order, so the one for service errors has to stand before the general one.
    try {
        submission.get();
        return std::nullopt;
    } catch (const ServiceRequestError& error) {
        return abridged(error.what());
    } catch (const std::exception& error) {
        return std::string("Unexpected error: ") + error.what();
    }
}

/// Handles to the form's parts. The Send button's command and a report under way each hold a copy.
struct FeedbackForm {
    tk::Window window;
    tk::ttk::Button send_button;
    tk::StringVar mode;
    tk::Text message;
    tk::StringVar email;

    void on_send(BackgroundJobs& jobs) const {
        // Widgets and variables are read here, on the Tk thread, and the worker gets only plain
        // strings. A blank email becomes none.
        const FeedbackReport report{.message = trim(message.contents()),
                                    .crawl_mode = std::string(choice_for_label(mode.get()).api_mode),
                                    .contact_email = non_empty(trim(email.get()))};
        // The message is already trimmed, so one of spaces and line breaks alone is refused as
        // well.
        if (report.message.empty()) return tk::show_warning(window, TITLE, "Please describe the issue before sending.");
        // Exactly 5000 characters still pass.
        if (text_length(report.message) > MAX_MESSAGE_LENGTH) {
            return tk::show_warning(window, TITLE,
                                    fmt::format("Message is too long (max {} characters).", MAX_MESSAGE_LENGTH));
        }
        // Keeps a second click from sending the report twice; `on_done` enables the button again.
        send_button.configure({{"state", "disabled"}, {"text", "Sending…"}});
        // The work holds a copy of the report and the completion a copy of the handles, so neither
        // depends on this object once the call has returned.
        jobs.run([report] { submit_feedback(report); },
                 [form = *this](std::future<void> submission) { form.on_done(failure_of(submission)); });
    }

    void on_done(const OptionalText& error) const {
        // The user may have closed the form while the report was under way, and its widgets can
        // then no longer be configured.
        if (!window.exists()) return;
        // Comes before both boxes, so that the form is ready for another try after an error.
        send_button.configure({{"state", "normal"}, {"text", SEND_LABEL}});
        if (error) return tk::show_error(window, TITLE, *error);
        tk::show_info(window, TITLE, "Thanks — your report was sent to the Quillbay team.");
        window.destroy();
    }
};

// The button row is made before the fields, which expand into the space that is left. The Send
// button therefore exists before the widgets it reads, and gets its command only at the end.
void build_form(const tk::Window& window, BackgroundJobs& jobs, const ModeChoice& initial_mode) {
    const auto outer = add_outer_frame(window, 20);
    const auto buttons = add_bottom_row(outer, 14);
    const auto send_button = tk::ttk::Button(buttons, {{"text", SEND_LABEL}}).pack({{"side", "right"}});
    closing_button(buttons, "Cancel", window).pack({{"side", "right"}, {"padx", {0, 8}}});

    add_heading(outer, "Report a crawl issue", 14);
    quiet_label(outer,
                "Google, Facebook, and LinkedIn often change their pages. "
                "Describe what broke (mode, what you searched, what went wrong).")
        .pack({{"anchor", "w"}, {"pady", {4, 14}}})
        .configure({{"wraplength", 470}});

    const auto fields = tk::ttk::Frame(outer, {}).pack({{"fill", "both"}, {"expand", true}});
    const tk::StringVar mode(window, initial_mode.label);
    const tk::StringVar email(window);
    add_mode_box(fields, mode);
    const auto message = add_message_box(fields);
    add_email_field(fields, email);

    const FeedbackForm form{window, send_button, mode, message, email};
    // The copy of `form` keeps the handles after this function's locals are gone, while `jobs` is
    // held by reference.
    send_button.configure({{"command", [form, &jobs] { form.on_send(jobs); }}});
}

}  // namespace

void show_feedback_dialog(const tk::Window& parent, BackgroundJobs& jobs, std::string_view current_mode_label) {
    constexpr int width = 520;
    constexpr int height = 540;
    const auto window = create_help_window(parent, TITLE);
    const auto set_height = [&](int pixels) { window.wm("geometry", {fmt::format("{}x{}", width, pixels)}); };
    set_height(height);
    window.wm("minsize", {width, 480});
    build_form(window, jobs, choice_for_label(current_mode_label));

    // Large fonts need more room.
    window.update_idletasks();
    // The requested height is known only after the idle tasks have run the layout. A request of
    // 500 gives 524 and leaves the window at 540, while one of 560 makes it 584 pixels high.
    set_height(std::max(height, window.winfo("reqheight") + 24));
    present_help_window(window);
}

}  // namespace quillbay::gui
