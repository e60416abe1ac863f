#pragma once
// A clip is a recipe: its length is fixed by the recipe itself, so the game can
// ask for durations without paying for a render.
#include <span>
#include <string_view>

namespace game::synth {

struct ClipRecipe {
  std::string_view name;
  bool loop;
  float peakDbfs;                     // the level the finished clip is scaled to
  int (*frames)();                    // exact length in samples
  void (*render)(std::span<float>);   // fills a zeroed buffer of frames() samples
};

// Effects peak here; the music sits lower so it stays under them.
constexpr float kEffectPeakDbfs = -6.0f;
constexpr float kMusicPeakDbfs = -12.0f;

// Each clip family lists its own recipes.
std::span<const ClipRecipe> UiClips();
std::span<const ClipRecipe> ToolClips();
std::span<const ClipRecipe> LoopClips();
std::span<const ClipRecipe> VoiceClips();
std::span<const ClipRecipe> MusicClips();

}  // namespace game::synth
