#pragma once
// Pitched one-shot notes the effect recipes are built from. Each adds into
// `out` from `start` seconds on and stops where the note has died away.
#include <span>

namespace game::synth {

// Soft bell: near-harmonic partials that die from the top down.
void AddBell(std::span<float> out, float start, float hz, float amp, float tau);
// Wooden bar: fundamental with the quick bright overtones of a marimba.
void AddMarimba(std::span<float> out, float start, float hz, float amp, float tau);
// Plain sine with a click-free attack and exponential decay.
void AddPing(std::span<float> out, float start, float hz, float amp, float tau);
// Mellow horn (gentle FM) held for `length` seconds, for fanfares.
void AddHorn(std::span<float> out, float start, float length, float hz, float amp);

}  // namespace game::synth
