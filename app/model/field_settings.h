#pragma once

#include <filesystem>
#include <map>

#include "model/field_selection.h"

namespace quillbay {

/// The user's field selection for each mode, remembered in extract_fields.json in the per-user folder.
/// A file that is missing, unreadable or of the wrong shape counts as no choice.
class ExtractFieldSettings {
public:
    ExtractFieldSettings();

    /// The ids of the chosen items, the required ones included: the choice made since the program started, else the
    /// remembered one, else the whole catalogue.
    Texts selected_ids(Mode mode) const;
    HeaderSet selected_headers(Mode mode) const;

    /// Stores a choice; an empty one means everything. With `remember` it is also saved for the next start, as far
    /// as the file can be written.
    void apply(Mode mode, Texts ids, bool remember);

    /// The flag of the latest `apply`; true before the first.
    bool remember() const { return remember_; }

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    std::map<Mode, Texts> current_;
    std::map<Mode, Texts> remembered_;
    bool remember_ = true;
};

}  // namespace quillbay
