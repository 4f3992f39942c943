#include "model/field_settings.h"

#include <nlohmann/json.hpp>

#include "base/guard.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

/// The ids that the mode's catalogue knows, or all of its ids when that leaves none, behind any missing required id.
Texts valid_choice(Mode mode, Texts ids) {
    Texts catalogue;
    for (auto& item : items_for_mode(mode)) catalogue.push_back(std::move(item.id));

    std::erase_if(ids, [&](const std::string& id) { return !is_one_of(id, catalogue); });
    if (ids.empty()) return catalogue;
    for (const auto& id : required_field_ids_for_mode(mode)) {
        if (!is_one_of(id, ids)) ids.insert(ids.begin(), id);
    }
    return ids;
}

}  // namespace

ExtractFieldSettings::ExtractFieldSettings() : file_(platform::app_data_dir() / "extract_fields.json") {
    guarded([this] { load(); });
}

Texts ExtractFieldSettings::selected_ids(Mode mode) const {
    const auto choice = current_.find(mode);
    return valid_choice(mode, choice == current_.end() ? Texts() : choice->second);
}

HeaderSet ExtractFieldSettings::selected_headers(Mode mode) const {
    const auto ids = selected_ids(mode);
    HeaderSet headers;
    for (const auto& item : items_for_mode(mode)) {
        if (is_one_of(item.id, ids)) headers.insert(item.headers.begin(), item.headers.end());
    }
    return headers;
}

void ExtractFieldSettings::apply(Mode mode, Texts ids, bool remember) {
    remember_ = remember;
    current_[mode] = valid_choice(mode, std::move(ids));
    if (!remember) return;
    remembered_[mode] = current_[mode];
    guarded([this] { save(); });
}

void ExtractFieldSettings::load() {
    const auto stored = nlohmann::json::parse(platform::read_file(file_));
    for (const auto mode : ALL_MODES) {
        guarded([&] { remembered_.emplace(mode, stored.at(std::string(mode_id(mode))).get<Texts>()); });
    }
    current_ = remembered_;
}

void ExtractFieldSettings::save() const {
    auto stored = nlohmann::json::object();
    for (const auto& [mode, ids] : remembered_) stored[std::string(mode_id(mode))] = ids;
    std::filesystem::create_directories(file_.parent_path());
    platform::save_file(file_, stored.dump(2));
}

}  // namespace quillbay
