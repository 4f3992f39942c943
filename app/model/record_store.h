#pragma once

#include <deque>
#include <vector>

#include "model/dedup_keys.h"
#include "model/modes.h"

namespace quillbay {

/// The records that the window holds, of all modes, in their order of arrival. Each stays at its address until `clear`.
class RecordStore {
public:
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    /// The records that the mode shows.
    std::vector<Record*> of_mode(Mode mode);

    /// The skip keys of all records.
    SkipSet skip_set() const;

    /// The records added from now on are those of a new run.
    void begin_run();
    const Record& add(Record record);

    /// Replaces the run's record number `index`, counted from 0, unless it has been cleared.
    void update(std::size_t index, Record record);

    /// How many more records there are than when the run began.
    std::size_t added_this_run() const;

    void clear() { records_.clear(); }

private:
    std::deque<Record> records_;
    std::size_t size_at_start_ = 0;
    std::size_t received_this_run_ = 0;
};

}  // namespace quillbay
