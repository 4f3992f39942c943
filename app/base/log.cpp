#include "base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace quillbay {

void configure_logging() {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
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
