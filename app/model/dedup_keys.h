// The keys by which a record is recognised again. They are compared exactly: no case folding, no address normalising.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/records.h"

namespace quillbay {

/// The skip keys of the records that are already held. A run passes over a result that has one of them.
using SkipSet = std::set<std::string, std::less<>>;

/// The place link, "place:" and the place id, "cid:" and the data cid; each only when it is set.
Texts listing_skip_keys(const Listing& listing);

/// The same for any record. That of a profile or a page is its address.
Texts skip_keys(const Record& record);

/// The first record of each identity, in their order. The first record decides the kind; others are dropped.
/// The result points to the same records, and a second pass changes nothing.
std::vector<Record*> dedupe_for_export(const std::vector<Record*>& records);

}  // namespace quillbay
