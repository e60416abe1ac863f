#include "game/audio/synth/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::synth {
namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One extra entry so interpolation never wraps.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kTableSize));
    }
    return t;
  }();
  return table;
}

float TableAt(uint32_t phase) {
  const auto& t = SineTable();
  const uint32_t index = phase >> (32 - kTableBits);
  const float frac = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) *
                     (1.0f / (1u << (32 - kTableBits)));
  return t[index] + (t[index + 1] - t[index]) * frac;
}

constexpr double kPhasePerHz = 4294967296.0 / kSampleRate;

}  // namespace

float Mtof(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

float SinCycles(float phase) {
  const float frac = phase - std::floor(phase);
  return TableAt(static_cast<uint32_t>(frac * 4294967296.0));
}

Osc::Osc(float startPhase)
    : phase_(static_cast<uint32_t>((startPhase - std::floor(startPhase)) * 4294967296.0)) {}

float Osc::Next(float hz) {
  const float v = TableAt(phase_);
  phase_ += static_cast<uint32_t>(static_cast<int64_t>(hz * kPhasePerHz));
  return v;
}

float Osc::NextPm(float hz, float pmCycles) {
  const float v = TableAt(phase_ + static_cast<uint32_t>(static_cast<int64_t>(pmCycles * 4294967296.0f)));
  phase_ += static_cast<uint32_t>(static_cast<int64_t>(hz * kPhasePerHz));
  return v;
}

float Saw::Next(float hz) {
  const float inc = hz * kDt;
  float v = 2.0f * phase_ - 1.0f;
  // polyBLEP: round off the jump so the upper harmonics do not fold back.
  if (phase_ < inc) {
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

Noise::Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
}

float Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * (0.5f + 0.5f * Next()); }

void Svf::Tune(float hz, float q) {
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
  if (t > len - fall) g = std::fmin(g, 0.5f - 0.5f * std::cos(kPi * (len - t) / fall));
  return g;
}

float Glide(float t, float dur, float a, float b) {
  if (t <= 0.0f) return a;
  if (t >= dur) return b;
  return a * std::pow(b / a, t / dur);
}

void FadeOut(std::span<float> out, float seconds) {
  const int n = std::min<int>(Frames(seconds), static_cast<int>(out.size()));
  const int start = static_cast<int>(out.size()) - n;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(n - i) / static_cast<float>(n);  // reaches 1/n, then 0 past the end
    out[start + i] *= x * x;
  }
  if (!out.empty()) out.back() = 0.0f;
}

}  // namespace game::synth
