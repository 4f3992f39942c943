// The run of each mode, in <mode>_run.cpp. An exception ends the run and becomes its ErrorEvent.
#pragma once

#include "engine/run.h"

namespace quillbay {

void scrape_maps(Run& run);

}  // namespace quillbay
