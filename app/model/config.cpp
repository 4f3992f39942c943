#include "model/config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "base/numbers.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

/// Far deeper than any group, and the end of a mapping that contains itself through an alias.
constexpr int MAX_DEPTH = 8;

std::string scalar_text(const YAML::Node& node) {
    if (!node.IsScalar() && !node.IsNull()) throw YAML::ParserException(node.Mark(), "expected a text");
    return sanitize_utf8(node.Scalar());
}

void flatten(const YAML::Node& mapping, const std::string& prefix, int depth, ConfigDict& config) {
    if (depth > MAX_DEPTH) throw YAML::ParserException(mapping.Mark(), "groups are nested too deeply");
    for (const auto& entry : mapping) {
        const auto path = prefix + scalar_text(entry.first);
        if (entry.second.IsMap()) {
            config.values[path] = ConfigDict::Mapping();
            flatten(entry.second, path + '.', depth + 1, config);
        } else if (entry.second.IsSequence()) {
            Texts texts;
            for (const auto& element : entry.second) texts.push_back(scalar_text(element));
            config.values[path] = std::move(texts);
        } else {
            config.values[path] = scalar_text(entry.second);
        }
    }
}

std::map<std::string, ConfigDict::Value>& declared_defaults() {
    static std::map<std::string, ConfigDict::Value> defaults;
    return defaults;
}

}  // namespace

ConfigDict SEL;

ConfigDict ConfigDict::parse(const std::string& yaml) {
    try {
        const auto document = YAML::Load(yaml);
        if (!document.IsMap()) throw ConfigError("expected a mapping of groups");
        ConfigDict config;
        flatten(document, "", 0, config);
        return config;
    } catch (const YAML::Exception& error) {
        if (error.mark.is_null()) throw ConfigError(error.msg);
        throw ConfigError(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

ConfigDict ConfigDict::load(const std::filesystem::path& file) {
    const auto failure = [&](std::string_view reason) {
        return ConfigError(fmt::format("Could not read the selectors file {}: {}", platform::to_utf8(file), reason));
    };
    try {
        return parse(platform::read_file(file));
    } catch (const std::system_error& error) {
        throw failure(error.code().message());
    } catch (const ConfigError& error) {
        throw failure(error.what());
    }
}

std::filesystem::path selectors_file() {
    return platform::install_dir() / "app" / "selectors.yaml";
}

const std::map<std::string, ConfigDict::Value>& Setting::all_defaults() {
    return declared_defaults();
}

Setting::Setting(std::string_view group, std::string_view key, ConfigDict::Value fallback)
    : group_(group), path_(fmt::format("{}.{}", group, key)), fallback_(std::move(fallback)) {
    declared_defaults().emplace(path_, fallback_);
}

const ConfigDict::Value& Setting::value() const {
    std::string group;
    for (const auto& level : split(group_, ".")) {
        group += level;
        if (!SEL.values.contains(group)) throw ConfigError(fmt::format("Config has no attribute '{}'", level));
        group += '.';
    }
    const auto found = SEL.values.find(path_);
    return found == SEL.values.end() ? fallback_ : found->second;
}

void Setting::throw_must_be(std::string_view kind) const {
    throw ConfigError(fmt::format("'{}' in the selectors file must be {}", path_, kind));
}

TextSetting::TextSetting(std::string_view group, std::string_view key, std::string fallback)
    : Setting(group, key, std::move(fallback)) {}

std::string TextSetting::get() const {
    if (const auto* text = std::get_if<std::string>(&value())) return *text;
    throw_must_be("a text");
}

ListSetting::ListSetting(std::string_view group, std::string_view key, Texts fallback)
    : Setting(group, key, std::move(fallback)) {}

Texts ListSetting::get() const {
    const auto& stored = value();
    if (const auto* texts = std::get_if<Texts>(&stored)) return *texts;
    if (const auto* text = std::get_if<std::string>(&stored)) return text->empty() ? Texts() : Texts{*text};
    throw_must_be("a list");
}

Texts ListSetting::get_comma_separated() const {
    const auto* text = std::get_if<std::string>(&value());
    return trimmed_non_empty(text ? split(*text, ",") : get());
}

NumberSetting::NumberSetting(std::string_view group, std::string_view key, double fallback)
    : Setting(group, key, fmt::format("{}", fallback)) {}

double NumberSetting::get() const {
    const auto* text = std::get_if<std::string>(&value());
    if (const auto number = text ? parse_real(*text) : std::nullopt) return *number;
    throw_must_be("a number");
}

}  // namespace quillbay
