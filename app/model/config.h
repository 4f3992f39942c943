// The selector tree: the page selectors and operational settings of app/selectors.yaml.
//
// Groups are required and leaves are optional. A scraper declares each leaf once, as a Setting with its built-in
// default, and calls `get` at the step that needs the value.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "base/text.h"

namespace quillbay {

/// The selectors file cannot be read, lacks a group, or holds the wrong kind of value.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A YAML document, flattened to dotted paths such as "linkedin.profile.name".
struct ConfigDict {
    struct Mapping {
        bool operator==(const Mapping&) const = default;
    };
    /// A key without a value holds the empty text.
    using Value = std::variant<Mapping, std::string, Texts>;

    std::map<std::string, Value> values;

    static ConfigDict parse(const std::string& yaml);

    /// The error's text names the file and, where it is known, the line.
    static ConfigDict load(const std::filesystem::path& file);
};

/// The tree that all settings read. It is filled at start-up, before a second thread exists.
extern ConfigDict SEL;

/// app/selectors.yaml beside the program.
std::filesystem::path selectors_file();

/// One leaf of SEL.
class Setting {
public:
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    /// The path and default of every setting in the program, against which the shipped file is checked.
    static const std::map<std::string, ConfigDict::Value>& all_defaults();

protected:
    /// Both may be dotted. Every level of `group` must exist in the file; the levels of `key` need not.
    Setting(std::string_view group, std::string_view key, ConfigDict::Value fallback);

    /// The value as written, also when it is empty; the default only when the key is missing.
    const ConfigDict::Value& value() const;
    [[noreturn]] void throw_must_be(std::string_view kind) const;

private:
    std::string group_;
    std::string path_;
    ConfigDict::Value fallback_;
};

class TextSetting : public Setting {
public:
    TextSetting(std::string_view group, std::string_view key, std::string fallback = "");
    std::string get() const;
};

/// A single text counts as a list of one, and an empty one as an empty list.
class ListSetting : public Setting {
public:
    ListSetting(std::string_view group, std::string_view key, Texts fallback = {});
    Texts get() const;

    /// The same, except that a single text is cut at its commas. The items are trimmed, and none is empty.
    Texts get_comma_separated() const;
};

class NumberSetting : public Setting {
public:
    NumberSetting(std::string_view group, std::string_view key, double fallback);
    double get() const;
};

}  // namespace quillbay
