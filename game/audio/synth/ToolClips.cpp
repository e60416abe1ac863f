// What the instruments sound like as they are picked up, put down and used.
#include <array>
#include <cmath>

#include "game/audio/synth/ClipRecipe.h"
#include "game/audio/synth/Dsp.h"
#include "game/audio/synth/Tones.h"

namespace game::synth {
namespace {

// A short high tick, for needles, pumps and glass.
void AddTick(std::span<float> out, float at, float hz, float amp) {
  AddPing(out, at, hz, amp, 0.007f);
  AddPing(out, at, hz * 1.47f, 0.5f * amp, 0.004f);
}

// Lifting a tool: a little "bloop" up, with the clink of it leaving the tray.
void InstrumentUp(std::span<float> out) {
  Osc tone;
  Osc second;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float f = Glide(t, 0.08f, 380.0f, 820.0f);
    out[i] = (tone.Next(f) + 0.2f * second.Next(2.0f * f)) * Pluck(t, 0.004f, 0.045f);
  }
  AddTick(out, 0.0f, 2600.0f, 0.3f);
  FadeOut(out, 0.03f);
}

// Setting a tool down: a falling "bloop" that lands with a soft thunk and tink.
void InstrumentDown(std::span<float> out) {
  Osc tone;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    out[i] = 0.8f * tone.Next(Glide(t, 0.05f, 620.0f, 300.0f)) * Pluck(t, 0.003f, 0.04f);
  }
  constexpr float kLand = 0.045f;
  AddPing(out, kLand, 160.0f, 0.6f, 0.035f);
  AddPing(out, kLand, 1900.0f, 0.22f, 0.04f);
  AddPing(out, kLand, 1900.0f * 2.76f, 0.08f, 0.02f);
  FadeOut(out, 0.04f);
}

// Needle in ("tik"), thread pulled through ("zzip"), twice.
void Stitching(std::span<float> out) {
  Noise noise(0x5717u);
  Svf band;
  OnePole soften;
  soften.Tune(7000.0f);
  constexpr std::array<float, 2> kPulls = {0.0f, 0.19f};
  constexpr float kZip = 0.14f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float local = t >= kPulls[1] ? t - kPulls[1] : t;
    const float z = local - 0.01f;
    band.Tune(Glide(z, kZip, 1400.0f, 4200.0f), 2.0f);
    band.Process(noise.Next());
    const float ratchet = 0.55f + 0.45f * SinCycles(70.0f * z);
    out[i] = soften.Process(0.9f * band.Peak() * ratchet * Hump(z, kZip, 0.02f, 0.06f));
  }
  for (float at : kPulls) AddTick(out, at, 2400.0f, 0.5f);
  FadeOut(out, 0.04f);
}

// "Pssht": bright hiss with a drifting resonance, soft at the very top.
void Spray(std::span<float> out) {
  Noise noise(0x5a7au);
  Svf high;
  Svf low;
  Svf ring;
  OnePole soften;
  high.Tune(2500.0f, 0.7f);
  low.Tune(7500.0f, 0.7f);
  soften.Tune(9000.0f);
  constexpr float kLength = 0.43f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    high.Process(noise.Next());
    low.Process(high.high);
    ring.Tune(Glide(t, 0.4f, 6500.0f, 5000.0f), 3.0f);
    ring.Process(low.low);
    const float env = Hump(t, kLength, 0.015f, 0.15f) * (1.0f - 0.25f * t / kLength);
    out[i] = env * soften.Process(low.low + 0.5f * ring.Peak());
  }
  AddTick(out, 0.0f, 900.0f, 0.3f);
  FadeOut(out, 0.03f);
}

// A wet squish: resonant low-passed noise wobbling over a sinking "blub".
void TubeApply(std::span<float> out) {
  Noise noise(0x70bbu);
  Svf squelch;
  Osc blub;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float wobble = SinCycles(13.0f * t);
    squelch.Tune(Glide(t, 0.35f, 900.0f, 350.0f) * (1.0f + 0.45f * wobble), 5.0f);
    squelch.Process(noise.Next());
    const float wet = 0.35f * squelch.low * Hump(t, 0.38f, 0.02f, 0.12f);
    const float body = 0.5f * blub.Next(Glide(t, 0.3f, 240.0f, 130.0f) * (1.0f + 0.08f * wobble)) *
                       Hump(t, 0.3f, 0.01f, 0.1f) * (0.6f + 0.4f * wobble);
    out[i] = wet + body;
  }
  FadeOut(out, 0.03f);
}

// Glass tick, then the plunger's gentle rising whistle with a little breath.
void Injection(std::span<float> out) {
  AddTick(out, 0.0f, 3200.0f, 0.5f);
  Osc whistle;
  Osc second;
  Noise noise(0x1213u);
  Svf breath;
  constexpr float kStart = 0.05f;
  for (size_t i = Frames(kStart); i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt - kStart;
    const float f = Glide(t, 0.32f, 450.0f, 1000.0f) * (1.0f + 0.015f * SinCycles(7.0f * t));
    breath.Tune(2.0f * f, 4.0f);
    breath.Process(noise.Next());
    const float env = 0.7f * Hump(t, 0.38f, 0.04f, 0.1f) * (1.0f - 0.6f * t / 0.38f);
    out[i] += env * (whistle.Next(f) + 0.15f * second.Next(2.0f * f) + 0.35f * breath.Peak());
  }
  FadeOut(out, 0.03f);
}

// A quick falling "shwip" with a small blade shimmer: a cut, not a wound.
void SkinCut(std::span<float> out) {
  Noise noise(0x5c17u);
  Svf band;
  OnePole soften;
  soften.Tune(9000.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    band.Tune(Glide(t, 0.22f, 3800.0f, 1100.0f), 3.0f);
    band.Process(noise.Next());
    const float zip = 0.7f + 0.3f * SinCycles(110.0f * t);
    out[i] = soften.Process(band.Peak() * zip * Pluck(t, 0.008f, 0.07f));
  }
  AddPing(out, 0.005f, 3100.0f, 0.2f, 0.09f);
  AddPing(out, 0.005f, 4650.0f, 0.12f, 0.07f);
  AddPing(out, 0.005f, 6290.0f, 0.06f, 0.05f);
  FadeOut(out, 0.04f);
}

// A busy, friendly warble that rises: the tool has started its work.
void Doing(std::span<float> out) {
  Osc carrier;
  Osc modulator;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float f = Glide(t, 0.4f, 520.0f, 800.0f);
    const float tremolo = 0.55f + 0.45f * SinCycles(15.0f * t);
    out[i] = tremolo * Hump(t, 0.44f, 0.02f, 0.12f) * (1.0f - 0.5f * t / 0.44f) *
             carrier.NextPm(f, 0.1f * modulator.Next(2.0f * f));
  }
  FadeOut(out, 0.02f);
}

// A soft wet pat of cream.
void CreamTap(std::span<float> out) {
  Noise noise(0xc7e4u);
  Svf pat;
  pat.Tune(1400.0f, 1.5f);
  Osc thump;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    pat.Process(noise.Next());
    out[i] = 0.8f * pat.low * Pluck(t, 0.001f, 0.018f) +
             0.7f * thump.Next(Glide(t, 0.04f, 280.0f, 170.0f)) * Pluck(t, 0.002f, 0.03f);
  }
  FadeOut(out, 0.03f);
}

constexpr ClipRecipe kRecipes[] = {
    {"InstrumentUpSound", false, kEffectPeakDbfs, [] { return Frames(0.16); }, InstrumentUp},
    {"InstrumentDownSound", false, kEffectPeakDbfs, [] { return Frames(0.18); }, InstrumentDown},
    {"StitchingSound", false, kEffectPeakDbfs, [] { return Frames(0.4); }, Stitching},
    {"SapraySound", false, kEffectPeakDbfs, [] { return Frames(0.45); }, Spray},
    {"TubeApplySound", false, kEffectPeakDbfs, [] { return Frames(0.4); }, TubeApply},
    {"injectionSound", false, kEffectPeakDbfs, [] { return Frames(0.45); }, Injection},
    {"SkinCutSound", false, kEffectPeakDbfs, [] { return Frames(0.32); }, SkinCut},
    {"DoingSound", false, kEffectPeakDbfs, [] { return Frames(0.45); }, Doing},
    {"CreamTapSound", false, kEffectPeakDbfs, [] { return Frames(0.12); }, CreamTap},
};

}  // namespace

std::span<const ClipRecipe> ToolClips() { return kRecipes; }

}  // namespace game::synth
