#include "base/random.h"

#include <random>

namespace quillbay {
namespace {

std::mt19937& generator() {
    thread_local std::mt19937 engine(std::random_device{}());
    return engine;
}

}  // namespace

int random_int(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator());
}

double random_real(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator());
}

}  // namespace quillbay
