#pragma once
// Sine oscillators read from a table the compiler builds: cheap enough for the
// music's many voices, with 32-bit phases that never drift.
#include <array>
#include <cstdint>

#include "game/audio/synth/ClipSynth.h"

namespace game::synth {

constexpr float kPi = 3.14159265358979f;
constexpr float kDt = 1.0f / kSampleRate;

namespace detail {
constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;

// sin(2*pi*turns) for turns in [0, 1], by Taylor series around the nearest
// quarter turn; only used to build the table at compile time.
constexpr double TableSine(double turns) {
  const double quarter = static_cast<double>(static_cast<int>(turns * 4.0 + 0.5));
  const double x = (turns - quarter / 4.0) * 6.283185307179586476925;  // |x| <= pi/4
  double term = x, sinx = 0.0;
  for (int k = 1; k < 24; k += 2) {
    sinx += term;
    term *= -x * x / ((k + 1) * (k + 2));
  }
  term = 1.0;
  double cosx = 0.0;
  for (int k = 0; k < 24; k += 2) {
    cosx += term;
    term *= -x * x / ((k + 1) * (k + 2));
  }
  switch (static_cast<int>(quarter) % 4) {
    case 0: return sinx;
    case 1: return cosx;
    case 2: return -sinx;
    default: return -cosx;
  }
}

// One extra entry so interpolation never wraps. Built by the compiler, so it
// is ready before any code runs.
inline constexpr std::array<float, kSineSize + 1> kSineTable = [] {
  std::array<float, kSineSize + 1> t{};
  for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(TableSine(static_cast<double>(i) / kSineSize));
  return t;
}();

// Sine of a 32-bit phase (a full turn is 2^32), linearly interpolated.
inline float SineAt(uint32_t phase) {
  const auto& t = kSineTable;
  constexpr int kFracBits = 32 - kSineBits;
  const uint32_t index = phase >> kFracBits;
  const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) * (1.0f / (1u << kFracBits));
  return t[index] + (t[index + 1] - t[index]) * frac;
}

constexpr double kPhasePerHz = 4294967296.0 / kSampleRate;
inline uint32_t PhaseStep(float hz) { return static_cast<uint32_t>(static_cast<int64_t>(hz * kPhasePerHz)); }
}  // namespace detail

// sin(2*pi*phase) from a table; phase in cycles, any real value.
float SinCycles(float phase);

// Sine whose pitch may change every sample (glides, vibrato).
class Osc {
 public:
  Osc() = default;
  explicit Osc(float startPhase);
  // Current sample, then advance by hz. Inline: the music runs this millions of times.
  float Next(float hz) {
    const float v = detail::SineAt(phase_);
    phase_ += detail::PhaseStep(hz);
    return v;
  }
  // Same, with the phase pushed by `pmCycles` (phase modulation for FM tones).
  float NextPm(float hz, float pmCycles) {
    const auto push = static_cast<uint32_t>(static_cast<int64_t>(pmCycles * 4294967296.0f));
    const float v = detail::SineAt(phase_ + push);
    phase_ += detail::PhaseStep(hz);
    return v;
  }
 private:
  uint32_t phase_ = 0;
};

// Sine at a fixed pitch: the step is worked out once, for notes that hold still.
class Tone {
 public:
  explicit Tone(float hz) : step_(detail::PhaseStep(hz)) {}
  float Next() {
    const float v = detail::SineAt(phase_);
    phase_ += step_;
    return v;
  }
  float NextPm(float pmCycles) {
    const auto push = static_cast<uint32_t>(static_cast<int64_t>(pmCycles * 4294967296.0f));
    const float v = detail::SineAt(phase_ + push);
    phase_ += step_;
    return v;
  }
 private:
  uint32_t phase_ = 0;
  uint32_t step_;
};

}  // namespace game::synth
