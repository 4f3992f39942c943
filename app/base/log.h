// The diagnostic log on standard error. It is separate from the window's activity log.
#pragma once

#include <string_view>

namespace quillbay {

/// Sets the level and the line format, "2026-01-31 09:30:00,123 WARNING [name] message". Called once at start-up.
void configure_logging();

/// Writes under one name, from any thread.
class Logger {
public:
    /// The name must outlive the logger.
    constexpr explicit Logger(std::string_view name) : name_(name) {}

    void warning(std::string_view message) const;
    void error(std::string_view message) const;

private:
    std::string_view name_;
};

}  // namespace quillbay
