#pragma once

#include "tk/widgets.h"

namespace quillbay::tk {

/// Tk and its root window, on the thread that makes it. Handles that outlive it throw ApplicationClosed.
class Application {
public:
    /// Throws Error when Tk cannot start, as without a display.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const Window& root() const { return root_; }

    /// Handles events until the root window is destroyed.
    void run() const;

private:
    Window root_;
};

}  // namespace quillbay::tk
