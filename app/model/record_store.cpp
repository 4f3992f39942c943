#include "model/record_store.h"

#include "model/columns.h"

namespace quillbay {

std::vector<Record*> RecordStore::of_mode(Mode mode) {
    std::vector<Record*> view;
    for (auto& record : records_) {
        if (belongs_to_mode(record, mode)) view.push_back(&record);
    }
    return view;
}

SkipSet RecordStore::skip_set() const {
    SkipSet keys;
    for (const auto& record : records_) {
        for (auto& key : skip_keys(record)) keys.insert(std::move(key));
    }
    return keys;
}

void RecordStore::begin_run() {
    size_at_start_ = size();
    received_this_run_ = 0;
}

const Record& RecordStore::add(Record record) {
    ++received_this_run_;
    return records_.emplace_back(std::move(record));
}

void RecordStore::update(std::size_t index, Record record) {
    if (index >= received_this_run_) return;
    // Counted from the end, a record's place is the same after the earlier ones have been cleared.
    const auto from_end = received_this_run_ - index;
    if (from_end <= size()) records_[size() - from_end] = std::move(record);
}

std::size_t RecordStore::added_this_run() const {
    return size() - std::min(size(), size_at_start_);
}

}  // namespace quillbay
