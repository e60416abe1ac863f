#pragma once
// Turns a babble line into a list of steady targets for the voice to glide between.
#include <array>
#include <vector>

#include "game/audio/synth/Babble.h"

namespace game::synth {

struct VoiceTarget {
  int frames;
  float pitchHz;
  float voiced;       // level of the buzzing throat
  float hiss;         // level of a consonant's noise (s, f, bursts)
  float hissHz;       // centre of that noise
  float breath;       // noise breathed through the formants (h, aspiration)
  std::array<float, 3> formants;
};

std::vector<VoiceTarget> PlanBabble(const VoiceSpec& voice);

}  // namespace game::synth
