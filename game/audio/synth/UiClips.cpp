// Menu and feedback sounds: buttons, selections, things sliding in and out,
// the step chime and the level fanfare.
#include <array>
#include <cmath>

#include "game/audio/synth/ClipRecipe.h"
#include "game/audio/synth/Dsp.h"
#include "game/audio/synth/Tones.h"

namespace game::synth {
namespace {

// A soft wooden "tok": a sine that drops quickly in pitch plus a breath of noise.
void ButtonClick(std::span<float> out) {
  Osc tone;
  Noise noise(0x0c11c4u);
  Svf air;
  air.Tune(3500.0f, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    air.Process(noise.Next());
    out[i] = tone.Next(Glide(t, 0.012f, 1500.0f, 950.0f)) * Pluck(t, 0.001f, 0.014f) +
             0.25f * air.low * Pluck(t, 0.0005f, 0.003f);
  }
  FadeOut(out, 0.01f);
}

// Rising major arpeggio of bells: the invitation to play.
void PlayButton(std::span<float> out) {
  AddBell(out, 0.00f, Mtof(72), 0.60f, 0.12f);
  AddBell(out, 0.06f, Mtof(76), 0.65f, 0.12f);
  AddBell(out, 0.12f, Mtof(79), 0.70f, 0.14f);
  AddBell(out, 0.18f, Mtof(84), 0.90f, 0.20f);
  FadeOut(out, 0.08f);
}

// Two marimba notes a fifth apart: "ba-dum", an operation is chosen.
void ChooseButton(std::span<float> out) {
  AddMarimba(out, 0.000f, Mtof(67), 0.8f, 0.09f);
  AddMarimba(out, 0.075f, Mtof(74), 1.0f, 0.12f);
  FadeOut(out, 0.06f);
}

// A bubble that pops upwards into a small glass ping.
void ToolSelection(std::span<float> out) {
  Osc bubble;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    out[i] = 0.8f * bubble.Next(Glide(t, 0.035f, 500.0f, 1400.0f)) * Hump(t, 0.05f, 0.004f, 0.02f);
  }
  AddBell(out, 0.03f, Mtof(93), 0.6f, 0.06f);
  FadeOut(out, 0.05f);
}

// "Ding-ding": a fifth of bells over a warm low note.
void TaskComplete(std::span<float> out) {
  AddBell(out, 0.00f, Mtof(84), 0.8f, 0.20f);
  AddPing(out, 0.10f, Mtof(76), 0.3f, 0.25f);
  AddBell(out, 0.10f, Mtof(91), 1.0f, 0.22f);
  FadeOut(out, 0.12f);
}

// "Ta-ta-ta-taaa" on mellow horns, then a held major chord with sparkles.
void Victory(std::span<float> out) {
  AddHorn(out, 0.00f, 0.09f, Mtof(67), 0.45f);
  AddHorn(out, 0.11f, 0.09f, Mtof(72), 0.45f);
  AddHorn(out, 0.22f, 0.09f, Mtof(76), 0.45f);
  constexpr float kChordAt = 0.34f;
  constexpr float kHold = 0.95f;
  AddHorn(out, kChordAt, kHold, Mtof(72), 0.30f);
  AddHorn(out, kChordAt, kHold, Mtof(76), 0.28f);
  AddHorn(out, kChordAt, kHold, Mtof(79), 0.28f);
  AddHorn(out, kChordAt, kHold, Mtof(84), 0.45f);
  Noise chance(0x51a7u);
  constexpr std::array<float, 5> kSparkle = {96, 98, 100, 103, 105};  // high pentatonic
  for (int k = 0; k < 10; ++k) {
    const float at = chance.Uniform(kChordAt + 0.02f, 1.2f);
    const int note = static_cast<int>(chance.Uniform(0.0f, 4.999f));
    AddPing(out, at, Mtof(kSparkle[note]), 0.12f, 0.08f);
  }
  FadeOut(out, 0.1f);
}

// Band-passed noise whose centre and loudness climb, landing on a soft "tuk".
void ThingCome(std::span<float> out) {
  constexpr float kArrive = 0.36f;
  Noise noise(0xc0e1u);
  Svf band;
  Svf body;
  body.Tune(500.0f, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float x = noise.Next();
    band.Tune(Glide(t, kArrive, 300.0f, 2600.0f), 1.4f);
    band.Process(x);
    body.Process(x);
    const float env = t < kArrive ? std::pow(t / kArrive, 1.6f) : std::exp(-(t - kArrive) / 0.025f);
    out[i] = env * (band.Peak() + 0.3f * body.low);
  }
  AddPing(out, kArrive, 600.0f, 0.35f, 0.03f);
  AddPing(out, kArrive, 1200.0f, 0.1f, 0.02f);
  FadeOut(out, 0.03f);
}

// The mirror image: starts at once, falls in pitch and fades as it leaves.
void ThingOut(std::span<float> out) {
  Noise noise(0x0a7u);
  Svf band;
  Svf body;
  body.Tune(500.0f, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float x = noise.Next();
    band.Tune(Glide(t, 0.40f, 2600.0f, 300.0f), 1.4f);
    band.Process(x);
    body.Process(x);
    out[i] = Pluck(t, 0.03f, 0.12f) * (band.Peak() + 0.3f * body.low);
  }
  FadeOut(out, 0.05f);
}

constexpr ClipRecipe kRecipes[] = {
    {"buttonClick", false, kEffectPeakDbfs, [] { return Frames(0.07); }, ButtonClick},
    {"PlayBtnSound", false, kEffectPeakDbfs, [] { return Frames(0.5); }, PlayButton},
    {"BtnSound", false, kEffectPeakDbfs, [] { return Frames(0.3); }, ChooseButton},
    {"ToolSelectionSound", false, kEffectPeakDbfs, [] { return Frames(0.22); }, ToolSelection},
    {"TaskCompleteSound", false, kEffectPeakDbfs, [] { return Frames(0.59); }, TaskComplete},
    {"Victory", false, kEffectPeakDbfs, [] { return Frames(1.5); }, Victory},
    {"ThingComeSound", false, kEffectPeakDbfs, [] { return Frames(0.45); }, ThingCome},
    {"ThingOutSound", false, kEffectPeakDbfs, [] { return Frames(0.45); }, ThingOut},
};

}  // namespace

std::span<const ClipRecipe> UiClips() { return kRecipes; }

}  // namespace game::synth
