#pragma once
// Small building blocks shared by every clip recipe: oscillators, noise,
// filters and envelopes. All float, all deterministic, no allocation.
#include <array>
#include <cstdint>
#include <span>

#include "game/audio/synth/ClipSynth.h"

namespace game::synth {

constexpr float kPi = 3.14159265358979f;
constexpr float kDt = 1.0f / kSampleRate;

// Sample count of a span of seconds, rounded to the nearest frame.
constexpr int Frames(double seconds) {
  return static_cast<int>(seconds * kSampleRate + 0.5);
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Mtof(float midi);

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

// Table sine oscillator with a 32-bit phase: cheap enough for the music's many
// voices, and its phase never drifts.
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

// Band-limited sawtooth (polyBLEP): the buzzy source the voices are filtered from.
class Saw {
 public:
  float Next(float hz);
 private:
  float phase_ = 0.0f;
};

// xorshift32 white noise in [-1, 1); each clip seeds its own.
class Noise {
 public:
  explicit Noise(uint32_t seed);
  float Next();
  float Uniform(float lo, float hi);  // for scheduling random events
 private:
  uint32_t state_;
};

// Trapezoidal state-variable filter: one tuning gives low, band and high pass.
class Svf {
 public:
  void Tune(float hz, float q);
  void Process(float x);
  float low = 0.0f, band = 0.0f, high = 0.0f;
  float Peak() const { return band * k_; }  // unity-gain band pass
 private:
  float k_ = 1.0f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// One-pole smoother / low pass.
class OnePole {
 public:
  void Tune(float hz);
  void SetTime(float seconds);  // time constant instead of a corner frequency
  float Process(float x);
  float value = 0.0f;
 private:
  float a_ = 1.0f;
};

// Attack then exponential decay with time constant tau; 0 before t = 0.
float Pluck(float t, float attack, float tau);
// Smooth 0..1..0 hump over [0, len] with the given rise and fall times.
float Hump(float t, float len, float rise, float fall);
// Exponential glide from a to b over dur seconds, holding b afterwards.
float Glide(float t, float dur, float a, float b);
// Fades a finished one-shot to exact silence over its last `seconds`.
void FadeOut(std::span<float> out, float seconds);

}  // namespace game::synth
