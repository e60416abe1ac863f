/*
 * Looks a clip up by name and turns its recipe into 16-bit samples. Find searches the clip
 * families, and the public calls then use the recipe it returns for the loop flag, the length or
 * the render. Rendering runs the recipe into a float buffer, and ToPcm scales the result, so a
 * recipe can mix at whatever level suits it.
 */
#include "game/audio/synth/ClipSynth.h"

#include <algorithm>
#include <cmath>

#include "game/audio/synth/ClipRecipe.h"

namespace game::synth {
namespace {

// This list is separate from the recipes: a name added here without a matching recipe has duration
// 0 and renders empty.
constexpr std::string_view kNames[] = {
    "buttonClick",      "PlayBtnSound",       "BtnSound",           "Victory",
    "InstrumentDownSound", "InstrumentUpSound", "StitchingSound",   "SapraySound",
    "TubeApplySound",   "injectionSound",     "SkinCutSound",       "ToolSelectionSound",
    "TaskCompleteSound", "ColdSound",         "DoingSound",         "CottonRubingSound",
    "ThingComeSound",   "ThingOutSound",      "CreamTapSound",      "DoctorSound1",
    "DoctorSound2",     "CharacterSound0",    "CharacterSound1",    "CharacterSound2",
    "CharacterSound3",  "Music",
};

const ClipRecipe* Find(std::string_view name) {
  for (auto family : {UiClips(), ToolClips(), LoopClips(), VoiceClips(), MusicClips()}) {
    for (const ClipRecipe& recipe : family) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

// Scales the float mix so its loudest sample sits exactly at the recipe's peak.
Pcm ToPcm(const std::vector<float>& mix, float peakDbfs) {
  float peak = 0.0f;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  Pcm pcm;
  pcm.samples.resize(mix.size());
  // A silent mix gets gain 0 instead of a division by zero. At -6 dBFS the loudest sample lands
  // near 32767 * 0.501, about 16422.
  const float gain = peak > 0.0f ? 32767.0f * std::pow(10.0f, peakDbfs / 20.0f) / peak : 0.0f;
  for (size_t i = 0; i < mix.size(); ++i) {
    const float v = mix[i] * gain;  // within +-32767 by construction; round half away from zero
    pcm.samples[i] = static_cast<int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));
  }
  return pcm;
}

}  // namespace

std::span<const std::string_view> ClipNames() { return kNames; }

bool IsLoop(std::string_view name) {
  const ClipRecipe* recipe = Find(name);
  return recipe != nullptr && recipe->loop;
}

double ClipDuration(std::string_view name) {
  const ClipRecipe* recipe = Find(name);
  return recipe ? static_cast<double>(recipe->frames()) / kSampleRate : 0.0;
}

Pcm Render(std::string_view name) {
  const ClipRecipe* recipe = Find(name);
  if (recipe == nullptr) return {};
  // The size comes from the same frames() call that ClipDuration uses, which keeps the reported
  // and rendered lengths equal.
  std::vector<float> mix(static_cast<size_t>(recipe->frames()), 0.0f);
  recipe->render(mix);
  return ToPcm(mix, recipe->peakDbfs);
}

}  // namespace game::synth
