// The background tune: twelve bars in C major at 100 bpm, played by soft keys,
// a round bass, an ocarina lead, a shaker and, in the last phrase, bells.
#include <array>
#include <vector>

#include "game/audio/synth/ClipRecipe.h"
#include "game/audio/synth/Dsp.h"
#include "game/audio/synth/LoopSeam.h"
#include "game/audio/synth/MusicInstruments.h"
#include "game/audio/synth/Reverb.h"
#include "game/audio/synth/Tones.h"

namespace game::synth {
namespace {

constexpr int kBars = 12;
constexpr int kBeatFrames = kSampleRate * 60 / 100;  // exactly 0.6 s at 100 bpm
constexpr int kEighthFrames = kBeatFrames / 2;
constexpr int kBarFrames = 4 * kBeatFrames;
constexpr int kLoopFrames = kBars * kBarFrames;
constexpr float kBeat = static_cast<float>(kBeatFrames) / kSampleRate;
static_assert(kBeatFrames * 100 == kSampleRate * 60, "the beat must land on whole samples");

struct Chord {
  int bass;                 // root, in the bass register
  std::array<int, 3> tones; // close voicing around middle C
};

// C G Am F | C G F G | Am F Dm G -> back to C.
constexpr Chord kC = {48, {60, 64, 67}};
constexpr Chord kG = {43, {59, 62, 67}};
constexpr Chord kAm = {45, {60, 64, 69}};
constexpr Chord kF = {41, {60, 65, 69}};
constexpr Chord kDm = {50, {62, 65, 69}};
constexpr std::array<Chord, kBars> kChords = {kC, kG, kAm, kF, kC, kG, kF, kG, kAm, kF, kDm, kG};

struct Note {
  int midi;  // 0 = rest
  int eighths;
};

// The lead, bar by bar (each bar adds up to eight eighths).
constexpr Note kMelody[] = {
    {76, 2}, {79, 2}, {76, 1}, {74, 1}, {72, 2},   // C
    {74, 2}, {71, 2}, {74, 1}, {76, 1}, {74, 2},   // G
    {72, 2}, {76, 2}, {81, 2}, {79, 1}, {76, 1},   // Am
    {77, 3}, {76, 1}, {74, 2}, {0, 2},             // F
    {76, 2}, {79, 2}, {84, 2}, {79, 1}, {76, 1},   // C
    {79, 2}, {74, 2}, {71, 1}, {74, 1}, {79, 2},   // G
    {81, 2}, {77, 2}, {72, 1}, {74, 1}, {77, 2},   // F
    {79, 4}, {0, 2}, {74, 1}, {76, 1},             // G
    {72, 2}, {69, 2}, {72, 1}, {76, 1}, {81, 2},   // Am
    {79, 2}, {77, 1}, {76, 1}, {77, 2}, {72, 2},   // F
    {74, 2}, {77, 2}, {81, 2}, {77, 1}, {74, 1},   // Dm
    {79, 3}, {77, 1}, {74, 2}, {71, 1}, {74, 1},   // G, leading home
};

constexpr int MelodyEighths() {
  int total = 0;
  for (const Note& n : kMelody) total += n.eighths;
  return total;
}
static_assert(MelodyEighths() == kBars * 8, "the lead must fill the loop exactly");

constexpr float kLeadLevel = 0.3f;
constexpr float kKeysLevel = 0.12f;
constexpr float kBassLevel = 0.32f;
constexpr float kShakerLevel = 0.05f;
constexpr float kBellLevel = 0.07f;

void Arrange(std::span<float> out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int start = bar * kBarFrames;
    const Chord& chord = kChords[bar];
    // Keys on beats one and three, lightly strummed.
    for (int half = 0; half < 2; ++half) {
      for (int k = 0; k < 3; ++k) {
        const int at = start + half * 2 * kBeatFrames + k * Frames(0.012);
        AddKeys(out, at, 2.0f * kBeat, static_cast<float>(chord.tones[k]),
                kKeysLevel * (half == 0 ? 1.0f : 0.7f));
      }
    }
    // Bass: root, fifth, and a soft octave pick-up.
    AddBass(out, start, 1.5f * kBeat, static_cast<float>(chord.bass), kBassLevel);
    AddBass(out, start + 2 * kBeatFrames, kBeat, static_cast<float>(chord.bass + 7), 0.8f * kBassLevel);
    AddBass(out, start + 3 * kBeatFrames + kEighthFrames, 0.5f * kBeat,
            static_cast<float>(chord.bass + 12), 0.5f * kBassLevel);
    for (int e = 0; e < 8; ++e) {
      const bool offBeat = e % 2 == 1;
      AddShaker(out, start + e * kEighthFrames, kShakerLevel * (offBeat ? 1.0f : 0.35f),
                0x5a4eu + static_cast<unsigned>(bar * 8 + e));
    }
    // The last phrase gets bells walking up the chord, two octaves high.
    if (bar >= 8) {
      for (int beat = 0; beat < 4; ++beat) {
        const float midi = static_cast<float>(chord.tones[beat % 3] + 24);
        AddBell(out.subspan(static_cast<size_t>(start + beat * kBeatFrames)), 0.0f, Mtof(midi),
                kBellLevel, 0.3f);
      }
    }
  }
  int at = 0;
  for (const Note& n : kMelody) {
    if (n.midi != 0) {
      AddFlute(out, at, n.eighths * 0.5f * kBeat - 0.03f, static_cast<float>(n.midi), kLeadLevel);
    }
    at += n.eighths * kEighthFrames;
  }
}

// Rendered with a long tail, then folded so the last notes and the room's echo
// ring on into the first bar of the next pass.
void Music(std::span<float> out) {
  std::vector<float> mix(static_cast<size_t>(kLoopFrames + Frames(3.0)), 0.0f);
  Arrange(mix);
  Reverb room(0.8f, 0.3f);
  room.Apply(mix, 0.3f);
  FoldTail(mix, kLoopFrames);
  std::copy(mix.begin(), mix.end(), out.begin());
}

constexpr ClipRecipe kRecipes[] = {
    {"Music", true, kMusicPeakDbfs, [] { return kLoopFrames; }, Music},
};

}  // namespace

std::span<const ClipRecipe> MusicClips() { return kRecipes; }

}  // namespace game::synth
