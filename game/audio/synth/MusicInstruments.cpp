/*
 * Mixes single notes of the keys, bass, flute and shaker into a shared buffer. Each call adds to
 * what is already there, so notes may overlap and their order hardly matters. The pitched
 * instruments share one pattern: a linear attack, a level multiplied down once per frame, and
 * Release closing the note after its held time. Oscillators live inside the call, so a note begins
 * from fresh state.
 */
#include "game/audio/synth/MusicInstruments.h"

#include <algorithm>
#include <cmath>

#include "game/audio/synth/Dsp.h"

namespace game::synth {
namespace {

// Frames a note covers once its release is added, clipped to the buffer.
int EndOf(std::span<float> out, int at, float seconds) {
  // A note running past the buffer is cut there, and one starting beyond it adds nothing. A
  // negative start isn't caught, so callers must pass at >= 0.
  return std::min(static_cast<int>(out.size()), at + Frames(seconds));
}

// Per-sample multiplier that shrinks a level by e over `tau` seconds.
float DecayPerFrame(float tau) { return std::exp(-kDt / tau); }

// Smooth cosine release over the last `release` seconds of a note.
float Release(int frame, int heldFrames, int releaseFrames) {
  if (frame < heldFrames) return 1.0f;
  const float x = static_cast<float>(frame - heldFrames) / static_cast<float>(releaseFrames);
  // Held, release and total lengths are rounded separately, so the loop can run a frame past the
  // release; the guard keeps the cosine from rising again.
  return x >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(kPi * x);
}

}  // namespace

void AddKeys(std::span<float> out, int at, float seconds, float midi, float amp) {
  constexpr float kRelease = 0.15f;
  const int held = Frames(seconds);
  const int releaseFrames = Frames(kRelease);
  const int end = EndOf(out, at, seconds + kRelease);
  const float hz = Mtof(midi);
  Tone carrier(hz), modulator(hz);
  float level = amp;
  float index = 0.22f;
  const float levelDecay = DecayPerFrame(1.2f);
  const float indexDecay = DecayPerFrame(0.25f);
  const int attack = Frames(0.005);
  for (int i = at; i < end; ++i) {
    const int f = i - at;
    const float a = f < attack ? static_cast<float>(f) / attack : 1.0f;
    // The modulation depth starts at 0.25 and settles towards 0.03 faster than the level falls, so
    // the note begins bright and mellows as it rings.
    out[i] += a * level * Release(f, held, releaseFrames) *
              carrier.NextPm((index + 0.03f) * modulator.Next());
    level *= levelDecay;
    index *= indexDecay;
  }
}

void AddBass(std::span<float> out, int at, float seconds, float midi, float amp) {
  constexpr float kRelease = 0.08f;
  const int held = Frames(seconds);
  const int releaseFrames = Frames(kRelease);
  const int end = EndOf(out, at, seconds + kRelease);
  const float hz = Mtof(midi);
  Tone first(hz), second(2.0f * hz), third(3.0f * hz);
  float level = amp;
  float bright = 1.0f;
  const float levelDecay = DecayPerFrame(0.45f);
  const float brightDecay = DecayPerFrame(0.12f);
  const int attack = Frames(0.008);
  for (int i = at; i < end; ++i) {
    const int f = i - at;
    const float a = f < attack ? static_cast<float>(f) / attack : 1.0f;
    // The second harmonic falls from 0.4 towards 0.2 and the third from 0.12 towards 0, leaving a
    // rounder tone after the onset.
    const float v = first.Next() + (0.2f + 0.2f * bright) * second.Next() + 0.12f * bright * third.Next();
    out[i] += a * level * Release(f, held, releaseFrames) * v;
    level *= levelDecay;
    bright *= brightDecay;
  }
}

void AddFlute(std::span<float> out, int at, float seconds, float midi, float amp) {
  constexpr float kRelease = 0.06f;
  const int held = Frames(seconds);
  const int releaseFrames = Frames(kRelease);
  const int end = EndOf(out, at, seconds + kRelease);
  const float hz = Mtof(midi);
  const int attack = Frames(0.025);
  const int vibratoFrom = Frames(0.15);
  // These take a frequency on each step because the vibrato keeps moving the pitch.
  Osc first, second, third;
  Tone vibrato(5.0f);
  float level = amp;
  const float sag = DecayPerFrame(2.0f);  // a held note relaxes a little
  for (int i = at; i < end; ++i) {
    const int f = i - at;
    const float a = f < attack ? static_cast<float>(f) / attack : 1.0f;
    // Vibrato waits 0.15 s (6615 frames), then grows over 8000 more. Full depth comes at frame
    // 14615, about 0.33 s in, so short notes stay nearly straight.
    const float depth = f < vibratoFrom ? 0.0f : std::min(1.0f, (f - vibratoFrom) / 8000.0f);
    const float pitch = hz * (1.0f + 0.0035f * depth * vibrato.Next());
    const float v = first.Next(pitch) + 0.12f * second.Next(2.0f * pitch) + 0.04f * third.Next(3.0f * pitch);
    out[i] += a * level * Release(f, held, releaseFrames) * v;
    level *= sag;
  }
}

void AddShaker(std::span<float> out, int at, float amp, unsigned seed) {
  // No release is needed: 0.2 s is eight decay times of 0.025 s, by which point the level is about
  // 0.0003 of its start.
  const int end = EndOf(out, at, 0.2f);
  Noise noise(seed);
  Svf high;
  high.Tune(6000.0f, 0.8f);
  float level = amp;
  const float decay = DecayPerFrame(0.025f);
  const int attack = Frames(0.003);
  for (int i = at; i < end; ++i) {
    const int f = i - at;
    high.Process(noise.Next());
    out[i] += (f < attack ? static_cast<float>(f) / attack : 1.0f) * level * high.high;
    level *= decay;
  }
}

}  // namespace game::synth
