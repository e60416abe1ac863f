#pragma once
// Small building blocks shared by every clip recipe: oscillators, noise,
// filters and envelopes. All float, all deterministic, no allocation.
#include <cstdint>
#include <span>

#include "game/audio/synth/ClipSynth.h"
#include "game/audio/synth/Sine.h"

namespace game::synth {

// Sample count of a span of seconds, rounded to the nearest frame.
constexpr int Frames(double seconds) {
  return static_cast<int>(seconds * kSampleRate + 0.5);
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Mtof(float midi);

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
