#include "game/audio/synth/LoopSeam.h"

#include <algorithm>
#include <cmath>

#include "game/audio/synth/Dsp.h"

namespace game::synth {

void FoldTail(std::vector<float>& buffer, int loopFrames) {
  const int n = static_cast<int>(buffer.size());
  for (int i = loopFrames; i < n; ++i) buffer[i % loopFrames] += buffer[i];
  buffer.resize(loopFrames);
}

void CrossfadeTail(std::vector<float>& buffer, int loopFrames) {
  const int fade = std::min(static_cast<int>(buffer.size()) - loopFrames, loopFrames);
  for (int i = 0; i < fade; ++i) {
    // Sample 0 is entirely the continuation of the end; by `fade` the start takes over.
    const float x = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(fade);
    buffer[i] = buffer[i] * std::sin(x) + buffer[loopFrames + i] * std::cos(x);
  }
  buffer.resize(loopFrames);
}

}  // namespace game::synth
