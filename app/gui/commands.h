// What the rail and the menus both offer.
#pragma once

#include "tk/value.h"

namespace quillbay::gui {

struct Commands {
    tk::Callback start;
    tk::Callback stop;
    tk::Callback clear_results;
    tk::Callback export_data;
    tk::Callback reset_filters;
    tk::Callback clear_log;
    tk::Callback mode_selected;  ///< The variable of the mode already holds the chosen label.
    tk::Callback customize_fields;
};

/// Which of the commands that come and go may be used now.
struct Availability {
    bool start = false;
    bool stop = false;
    bool export_data = false;
    bool select_mode = false;
};

inline tk::Options enabled_if(bool enabled) {
    return {{"state", enabled ? "normal" : "disabled"}};
}

}  // namespace quillbay::gui
