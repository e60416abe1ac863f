/*
 * Turns a line of babble text into the targets that RenderBabble glides between. Syllables reads
 * the text into onset, vowel, stress and following break; PlanBabble walks that list and appends a
 * consonant, an optional burst, two vowel halves and a gap. BabbleFrames and RenderBabble each
 * build the plan afresh, so one VoiceSpec must give the same frames both times. The wobble is
 * therefore seeded from the spec, and an added or reordered draw changes the syllables after it.
 */
#include "game/audio/synth/BabblePlan.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "game/audio/synth/Dsp.h"

namespace game::synth {
namespace {

constexpr float kLeadSeconds = 0.01f;
constexpr float kTailSeconds = 0.1f;
constexpr float kWordGapSeconds = 0.045f;
constexpr float kCommaSeconds = 0.14f;
constexpr float kPhraseGapSeconds = 0.24f;

using Formants = std::array<float, 3>;

// Expects a lower-case letter, as Syllables stores it: 'A' would fall to the default and sound
// like 'u'. Values are in Hz, before throatScale.
Formants VowelFormants(char v) {
  switch (v) {
    case 'a': return {730, 1090, 2440};
    case 'e': return {480, 1900, 2550};
    case 'i': return {300, 2250, 3000};
    case 'o': return {500, 850, 2450};
    default: return {320, 800, 2250};  // 'u'
  }
}

bool IsVowel(char c) {
  const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l == 'a' || l == 'e' || l == 'i' || l == 'o' || l == 'u';
}

// How each consonant is made: a held part and, for stops, a release burst.
struct Consonant {
  char letter;
  float seconds, voiced, hiss, hissHz, breath;
  // A first value of 0 marks a sound with no mouth shape of its own; PlanBabble then borrows the
  // formants of its vowel.
  Formants locus;
  // Zero seconds means no burst target. Unlike the held part, a burst keeps its length at any
  // speaking rate.
  float burstSeconds, burstHz;
};

constexpr Consonant kConsonants[] = {
    {'b', 0.040f, 0.12f, 0.0f, 1000, 0.0f, {250, 800, 2200}, 0.008f, 1000},
    {'d', 0.035f, 0.12f, 0.0f, 3500, 0.0f, {250, 1700, 2600}, 0.010f, 3500},
    {'g', 0.040f, 0.12f, 0.0f, 2200, 0.0f, {250, 2000, 2400}, 0.012f, 2200},
    {'p', 0.050f, 0.00f, 0.0f, 1100, 0.2f, {250, 800, 2200}, 0.015f, 1100},
    {'t', 0.045f, 0.00f, 0.0f, 4000, 0.2f, {250, 1700, 2600}, 0.015f, 4000},
    {'k', 0.050f, 0.00f, 0.0f, 2300, 0.2f, {250, 2000, 2400}, 0.020f, 2300},
    {'m', 0.060f, 0.40f, 0.0f, 1000, 0.0f, {250, 1000, 2300}, 0.0f, 0},
    {'n', 0.055f, 0.40f, 0.0f, 1000, 0.0f, {250, 1500, 2500}, 0.0f, 0},
    {'l', 0.045f, 0.65f, 0.0f, 1000, 0.0f, {350, 1100, 2700}, 0.0f, 0},
    {'r', 0.050f, 0.60f, 0.0f, 1000, 0.0f, {400, 1200, 1700}, 0.0f, 0},
    {'w', 0.050f, 0.60f, 0.0f, 1000, 0.0f, {300, 700, 2200}, 0.0f, 0},
    {'y', 0.045f, 0.60f, 0.0f, 1000, 0.0f, {280, 2200, 3000}, 0.0f, 0},
    {'s', 0.080f, 0.00f, 0.3f, 6500, 0.0f, {300, 1700, 2700}, 0.0f, 0},
    {'f', 0.070f, 0.00f, 0.15f, 4000, 0.0f, {300, 1000, 2300}, 0.0f, 0},
    {'h', 0.050f, 0.00f, 0.0f, 1000, 0.5f, {0, 0, 0}, 0.0f, 0},  // shaped by its vowel
};

const Consonant* FindConsonant(char c) {
  for (const Consonant& k : kConsonants) {
    if (k.letter == std::tolower(static_cast<unsigned char>(c))) return &k;
  }
  return nullptr;
}

struct Syllable {
  const Consonant* onset;
  char vowel;
  bool stressed;
  char after;  // what follows: 0 (same word), ' ', ',', '.', '!' or '?'
};

std::vector<Syllable> Syllables(std::string_view line) {
  std::vector<Syllable> out;
  const Consonant* onset = nullptr;
  for (char c : line) {
    if (IsVowel(c)) {
      out.push_back({onset, static_cast<char>(std::tolower(static_cast<unsigned char>(c))),
                     std::isupper(static_cast<unsigned char>(c)) != 0, 0});
      onset = nullptr;
    } else if (const Consonant* k = FindConsonant(c)) {
      // The consonant waits for the next vowel and a later one replaces it, so "sta" keeps just
      // the 't', and consonants after the last vowel are dropped.
      onset = k;
    } else if (!out.empty() && (c == ' ' || c == ',' || c == '.' || c == '!' || c == '?')) {
      // The strongest break wins: "!," stays an exclamation.
      if (out.back().after == 0 || out.back().after == ' ') out.back().after = c;
    }
  }
  // A line without closing punctuation still ends on a falling melody; a trailing comma is kept as
  // it is.
  if (!out.empty() && (out.back().after == 0 || out.back().after == ' ')) out.back().after = '.';
  return out;
}

bool EndsPhrase(char after) { return after == '.' || after == '!' || after == '?'; }

float Semitones(float hz, float st) { return hz * std::exp2(st / 12.0f); }

}  // namespace

std::vector<VoiceTarget> PlanBabble(const VoiceSpec& voice) {
  const std::vector<Syllable> syllables = Syllables(voice.line);
  Noise wobble(voice.seed);
  // Vowels of 0.15 s leave consonants at their table length, while 0.075 s gives 0.6 + 0.2 = 0.8
  // of it, so consonants shrink less than vowels in fast speech.
  const float consonantScale = 0.6f + 0.4f * voice.vowelSeconds / 0.15f;
  const float range = voice.rangeSemitones;
  auto scaled = [&](Formants f) {
    for (float& x : f) x *= voice.throatScale;
    return f;
  };

  std::vector<VoiceTarget> plan;
  auto add = [&](float seconds, float pitch, float voiced, float hiss, float hissHz, float breath,
                 Formants formants) {
    plan.push_back({Frames(seconds), pitch, voiced, hiss, hissHz, breath, formants});
  };
  const Formants rest = scaled(VowelFormants('a'));
  // Keeps the plan non-empty even for a line without vowels, which plan.front() in RenderBabble
  // and plan.back() below depend on.
  add(kLeadSeconds, voice.pitchHz, 0, 0, 1000, 0, rest);

  size_t phraseStart = 0;
  for (size_t i = 0; i < syllables.size(); ++i) {
    const Syllable& s = syllables[i];
    size_t phraseEnd = i;
    while (phraseEnd + 1 < syllables.size() && !EndsPhrase(syllables[phraseEnd].after)) ++phraseEnd;
    // Position in the phrase, from 0 to 1. With a range of 4, three unstressed syllables start at
    // +1.2, 0 and -1.2 semitones before the wobble. A phrase of one syllable takes 0, which avoids
    // dividing by zero.
    const float pos = phraseEnd > phraseStart
                          ? static_cast<float>(i - phraseStart) / static_cast<float>(phraseEnd - phraseStart)
                          : 0.0f;
    // Phrase melody: high at the start, drifting down, stressed syllables lifted.
    float startSt = range * (0.3f - 0.6f * pos) + (s.stressed ? 0.35f * range : 0.0f) +
                    wobble.Uniform(-0.3f, 0.3f);
    float endSt = startSt - 0.15f * range;
    float length = voice.vowelSeconds * (s.stressed ? 1.35f : 1.0f) * wobble.Uniform(0.9f, 1.1f);
    if (s.after == '.') endSt -= 0.3f * range;
    // The start is raised first and the end measured from it, so the pitch drops by 0.8 of the
    // range yet lands 0.3 below the unraised start.
    if (s.after == '!') { startSt += 0.5f * range; endSt = startSt - 0.8f * range; }
    if (s.after == '?') endSt = startSt + 0.6f * range;
    if (s.after == ',') endSt = startSt + 0.2f * range;
    if (EndsPhrase(s.after)) length *= 1.4f;

    const Formants vowel = scaled(VowelFormants(s.vowel));
    const float startHz = Semitones(voice.pitchHz, startSt);
    if (const Consonant* k = s.onset) {
      const Formants locus = k->locus[0] > 0 ? scaled(k->locus) : vowel;
      add(k->seconds * consonantScale, startHz, k->voiced, k->hiss, k->hissHz, k->breath, locus);
      if (k->burstSeconds > 0) {
        add(k->burstSeconds, startHz, k->voiced, 0.2f, k->burstHz, k->breath, locus);
      }
    }
    add(0.5f * length, startHz, 1.0f, 0, 1000, 0.04f, vowel);
    // The vowel is split so that its second half can aim at the end pitch; the smoothing in
    // RenderBabble turns the step into a slide.
    add(0.5f * length, Semitones(voice.pitchHz, endSt), 1.0f, 0, 1000, 0.04f, vowel);

    const float endHz = Semitones(voice.pitchHz, endSt);
    if (i + 1 == syllables.size()) break;
    if (s.after == ' ') add(kWordGapSeconds * consonantScale, endHz, 0.25f, 0, 1000, 0, vowel);
    if (s.after == ',') add(kCommaSeconds, endHz, 0, 0, 1000, 0, vowel);
    if (EndsPhrase(s.after)) {
      add(kPhraseGapSeconds, voice.pitchHz, 0, 0, 1000, 0, vowel);
      phraseStart = i + 1;
    }
  }
  // The last syllable adds no gap, so the tail alone lets the voice die away, holding the final
  // pitch and mouth shape.
  add(kTailSeconds, plan.back().pitchHz, 0, 0, 1000, 0, plan.back().formants);
  return plan;
}

}  // namespace game::synth
