#pragma once
// The band of the background tune. Each call adds one note into `out`,
// starting at frame `at`; notes may ring past the end of the piece.
#include <span>

namespace game::synth {

// Soft electric-piano chord tone (gentle FM that mellows as it rings).
void AddKeys(std::span<float> out, int at, float seconds, float midi, float amp);
// Round plucked bass with a couple of harmonics so small speakers can hear it.
void AddBass(std::span<float> out, int at, float seconds, float midi, float amp);
// Breathy ocarina-like lead with a late vibrato on held notes.
void AddFlute(std::span<float> out, int at, float seconds, float midi, float amp);
// A brush of high noise for the off-beats.
void AddShaker(std::span<float> out, int at, float amp, unsigned seed);

}  // namespace game::synth
