#pragma once
// The game's random numbers: integer ranges with an exclusive upper bound,
// seeded once (--seed) so runs can be replayed.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [lo, hi); hi <= lo gives lo.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(engine_);
  }
  float Value01() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(engine_);
  }

 private:
  std::mt19937_64 engine_{20261222u};
};

}  // namespace eng
