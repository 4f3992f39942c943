#include "base/log.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <iostream>

namespace quillbay {

void configure_logging() {
    // Not spdlog's own sink for standard error: that takes it for a fault that a windowed Windows program has none.
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(std::cerr));
    logger->set_level(spdlog::level::info);
    logger->set_pattern("%Y-%m-%d %H:%M:%S,%e %v");
    spdlog::set_default_logger(std::move(logger));
}

void Logger::warning(std::string_view message) const {
    spdlog::warn("WARNING [{}] {}", name_, message);
}

void Logger::error(std::string_view message) const {
    spdlog::error("ERROR [{}] {}", name_, message);
}

}  // namespace quillbay
