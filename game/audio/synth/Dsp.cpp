/*
 * Implements the oscillator, noise, filters and envelopes that the clips are built from. Saw,
 * Noise, Svf and OnePole carry state from one sample to the next, so each sound needs its own
 * instance, stepped once per sample. The envelopes are pure functions of time.
 */
#include "game/audio/synth/Dsp.h"

#include <algorithm>
#include <cmath>

namespace game::synth {

float Mtof(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

float Saw::Next(float hz) {
  const float inc = hz * kDt;
  float v = 2.0f * phase_ - 1.0f;
  // polyBLEP: round off the jump so the upper harmonics do not fold back.
  if (phase_ < inc) {
    // At x = 0 the correction is -1, lifting v from -1 to 0; the other branch pulls +1 down to 0,
    // so both sides of the jump meet.
    const float x = phase_ / inc;
    v -= x + x - x * x - 1.0f;
  } else if (phase_ > 1.0f - inc) {
    const float x = (phase_ - 1.0f) / inc;
    v -= x * x + x + x + 1.0f;
  }
  phase_ += inc;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return v;
}

// Xorshift never leaves a state of 0, so a zero seed is replaced.
Noise::Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
}

float Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * (0.5f + 0.5f * Next()); }

void Svf::Tune(float hz, float q) {
  // The tangent below blows up at half the sample rate, so the corner is held under it. Filter
  // memory is untouched, which allows retuning mid-sound.
  const float limited = std::fmin(std::fmax(hz, 10.0f), 0.45f * kSampleRate);
  const float g = std::tan(kPi * limited * kDt);
  k_ = 1.0f / q;
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

void Svf::Process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  low = v2;
  band = v1;
  high = x - k_ * v1 - v2;
}

void OnePole::Tune(float hz) { a_ = 1.0f - std::exp(-2.0f * kPi * hz * kDt); }

void OnePole::SetTime(float seconds) { a_ = 1.0f - std::exp(-kDt / seconds); }

float OnePole::Process(float x) {
  value += a_ * (x - value);
  return value;
}

float Pluck(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) {
    const float x = t / attack;
    return x * x * (3.0f - 2.0f * x);
  }
  return std::exp(-(t - attack) / tau);
}

float Hump(float t, float len, float rise, float fall) {
  if (t <= 0.0f || t >= len) return 0.0f;
  float g = 1.0f;
  if (t < rise) g = 0.5f - 0.5f * std::cos(kPi * t / rise);
  // Taking the smaller value keeps the hump continuous when rise and fall overlap in a short len.
  if (t > len - fall) g = std::fmin(g, 0.5f - 0.5f * std::cos(kPi * (len - t) / fall));
  return g;
}

float Glide(float t, float dur, float a, float b) {
  if (t <= 0.0f) return a;
  if (t >= dur) return b;
  // Works on the ratio b / a, so both ends must be non-zero and share a sign.
  return a * std::pow(b / a, t / dur);
}

void FadeOut(std::span<float> out, float seconds) {
  // A clip shorter than the fade is faded over its whole length.
  const int n = std::min<int>(Frames(seconds), static_cast<int>(out.size()));
  const int start = static_cast<int>(out.size()) - n;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(n - i) / static_cast<float>(n);  // reaches 1/n, then 0 past the end
    out[start + i] *= x * x;
  }
  if (!out.empty()) out.back() = 0.0f;
}

}  // namespace game::synth
