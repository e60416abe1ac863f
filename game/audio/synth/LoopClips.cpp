// The two effects that repeat while a tool stays on its zone.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/audio/synth/ClipRecipe.h"
#include "game/audio/synth/Dsp.h"
#include "game/audio/synth/LoopSeam.h"

namespace game::synth {
namespace {

constexpr double kColdSeconds = 2.0;
constexpr double kCottonSeconds = 1.5;

// Icy shimmer: a thin frosty hiss under a twinkling cluster of high tones.
// Every tone and wobble fits a whole number of cycles into the loop, and the
// glints wrap around its end, so only the hiss needs a cross-fade.
void Cold(std::span<float> out) {
  const int n = static_cast<int>(out.size());
  std::vector<float> hiss(static_cast<size_t>(n + Frames(0.3)));
  Noise noise(0xc01du);
  Svf high;
  Svf low;
  high.Tune(5000.0f, 0.7f);
  low.Tune(11000.0f, 0.7f);
  for (size_t i = 0; i < hiss.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    high.Process(noise.Next());
    low.Process(high.high);
    hiss[i] = 0.25f * low.low * (0.75f + 0.25f * SinCycles(0.5f * t));
  }
  CrossfadeTail(hiss, n);

  struct Twinkle {
    float hz;
    float rate;  // tremolo cycles per second, a multiple of 1 / loop length
  };
  constexpr std::array<Twinkle, 6> kCluster = {
      {{2637, 0.5f}, {3136, 1.5f}, {3520, 1.0f}, {3951, 2.5f}, {4699, 2.0f}, {5274, 3.0f}}};
  for (size_t k = 0; k < kCluster.size(); ++k) {
    Osc tone(noise.Uniform(0.0f, 1.0f));
    const float offset = noise.Uniform(0.0f, 1.0f);
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) * kDt;
      const float swell = 0.5f + 0.5f * SinCycles(kCluster[k].rate * t + offset);
      hiss[i] += 0.06f * swell * swell * tone.Next(kCluster[k].hz);
    }
  }

  for (int g = 0; g < 14; ++g) {
    const int at = static_cast<int>(noise.Uniform(0.0f, static_cast<float>(n - 1)));
    const float hz = noise.Uniform(4000.0f, 7500.0f);
    Osc glint;
    for (int j = 0; j < Frames(0.3); ++j) {
      const float t = static_cast<float>(j) * kDt;
      hiss[(at + j) % n] += 0.12f * Pluck(t, 0.002f, 0.05f) * glint.Next(hz);
    }
  }
  std::copy(hiss.begin(), hiss.end(), out.begin());
}

// Cotton rubbed back and forth: soft noise strokes whose colour rises on the way
// out and falls on the way back. Six strokes make exactly one loop.
void CottonRubbing(std::span<float> out) {
  constexpr float kStroke = 0.25f;
  const int n = static_cast<int>(out.size());
  std::vector<float> mix(static_cast<size_t>(n + Frames(0.12)));
  Noise noise(0xc077u);
  Svf band;
  Svf fabric;
  Svf soft;  // cotton is muffled: nothing bright above the strokes
  fabric.Tune(500.0f, 0.7f);
  soft.Tune(3500.0f, 0.7f);
  for (size_t i = 0; i < mix.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float x = noise.Next();
    const float s = SinCycles(0.5f * t / kStroke);
    const float stroke = 0.2f + 0.8f * s * s;
    band.Tune(1200.0f - 300.0f * SinCycles(0.5f * t / kStroke + 0.25f), 0.9f);
    band.Process(x);
    fabric.Process(x);
    soft.Process(band.Peak() + 0.3f * fabric.low);
    mix[i] = stroke * soft.low;
  }
  CrossfadeTail(mix, n);
  std::copy(mix.begin(), mix.end(), out.begin());
}

constexpr ClipRecipe kRecipes[] = {
    {"ColdSound", true, kEffectPeakDbfs, [] { return Frames(kColdSeconds); }, Cold},
    {"CottonRubingSound", true, kEffectPeakDbfs, [] { return Frames(kCottonSeconds); }, CottonRubbing},
};

}  // namespace

std::span<const ClipRecipe> LoopClips() { return kRecipes; }

}  // namespace game::synth
