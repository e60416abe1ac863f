#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
namespace game::synth {
constexpr int kSampleRate = 44100;
struct Pcm { std::vector<int16_t> samples; };   // mono, kSampleRate
// Every clip the game knows, in a stable order.
std::span<const std::string_view> ClipNames();
bool IsLoop(std::string_view name);              // loops are rendered to crossfade seamlessly end->start
// Duration in seconds computed from the recipe WITHOUT rendering (must equal Render(name).samples.size()/kSampleRate exactly, as double). Unknown name -> 0.
double ClipDuration(std::string_view name);
Pcm Render(std::string_view name);               // unknown name -> empty
}
