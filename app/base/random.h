// Uniform draws for pacing and scrolling, from any thread. Both bounds are included.
#pragma once

namespace quillbay {

int random_int(int low, int high);
double random_real(double low, double high);

}  // namespace quillbay
