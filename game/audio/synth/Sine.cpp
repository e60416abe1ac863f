#include "game/audio/synth/Sine.h"

#include <cmath>

namespace game::synth {

namespace {
// Fraction of a turn as a 32-bit phase; a fraction that rounds up to 1 wraps to 0.
uint32_t TurnsToPhase(float turns) {
  const double frac = static_cast<double>(turns) - std::floor(static_cast<double>(turns));
  return static_cast<uint32_t>(static_cast<int64_t>(frac * 4294967296.0));
}
}  // namespace

float SinCycles(float phase) { return detail::SineAt(TurnsToPhase(phase)); }

Osc::Osc(float startPhase) : phase_(TurnsToPhase(startPhase)) {}

}  // namespace game::synth
