#include "tk/application.h"

#include "tk/interpreter.h"

namespace quillbay::tk {

Application::Application() : root_(std::make_shared<Interpreter>(), ".") {}

Application::~Application() {
    root_.interpreter()->shut_down();
}

void Application::run() const {
    while (root_.interpreter()->is_open()) Tcl_DoOneEvent(TCL_ALL_EVENTS);
}

}  // namespace quillbay::tk
