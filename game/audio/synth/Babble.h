#pragma once
// Babble voices: syllables of a made-up language sung through formant filters.
// A line is written as text, e.g. "Ha-lo! Bo-na mi.", read as consonant-vowel
// syllables (capital vowel = stressed); '-' joins syllables, ' ' separates
// words, ',' pauses, and '.', '!', '?' end a phrase with a falling, excited or
// rising melody.
#include <cstdint>
#include <span>
#include <string_view>

namespace game::synth {

struct VoiceSpec {
  float pitchHz;        // speaking pitch
  float throatScale;    // formant scale: above 1 is a smaller, younger throat
  float vowelSeconds;   // length of a plain vowel; sets the speaking rate
  float rangeSemitones; // how far the phrase melody moves
  uint32_t seed;        // the small wobbles of timing and pitch
  std::string_view line;
};

// Exact length of the rendered line, from the text alone.
int BabbleFrames(const VoiceSpec& voice);
// Fills `out` (BabbleFrames(voice) samples, zeroed) with the spoken line.
void RenderBabble(const VoiceSpec& voice, std::span<float> out);

}  // namespace game::synth
