// The run of each mode, in <mode>_run.cpp. An exception ends the run and becomes its ErrorEvent.
#pragma once

#include "engine/run.h"

namespace quillbay {

/// The last step of a Maps or Google Business run: visits the websites of its records, and sends an update for each
/// record. Does nothing after Stop, or when no e-mail or social column is wanted.
void enrich_records(Run& run);

void scrape_maps(Run& run);
void scrape_linkedin(Run& run);
void scrape_facebook(Run& run);
void scrape_local(Run& run);

}  // namespace quillbay
