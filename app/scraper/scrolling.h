#pragma once

#include "base/random.h"
#include "base/timing.h"

namespace quillbay {

/// One step down a list of places at a person's pace. `scroll_by` moves the list by the pixels that it is given.
template <class Scroller>
void human_like_scroll(Scroller&& scroll_by) {
    scroll_by(random_int(600, 1100));
    random_pause(0.5s, 1.3s);
}

}  // namespace quillbay
