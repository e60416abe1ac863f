/*
 * Checks the babbled voices at two levels. The Voices tests render the named character clips and
 * compare their median pitch and duration, so that listeners can tell the speakers apart. The
 * Babble tests feed short texts straight to the babble renderer through Line and Speak, and check
 * how letters, stress and punctuation shape length, silence and the pitch of the ending.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "game/audio/synth/Babble.h"
#include "game/audio/synth/ClipSynth.h"
#include "tests/game/audio/synth/PcmProbe.h"

namespace {

using namespace game::synth;
using namespace synth_probe;

constexpr std::array<std::string_view, 4> kPatients = {"CharacterSound0", "CharacterSound1",
                                                      "CharacterSound2", "CharacterSound3"};

TEST(Voices, TheDoctorSpeaksLowerThanEveryPatient) {
  for (std::string_view doctor : {"DoctorSound1", "DoctorSound2"}) {
    const double low = MedianPitchHz(Rendered(doctor));
    EXPECT_GT(low, 80.0) << doctor;
    EXPECT_LT(low, 170.0) << doctor;
    for (std::string_view patient : kPatients) {
      // A ratio of 1.5 is about seven semitones.
      EXPECT_GT(MedianPitchHz(Rendered(patient)), 1.5 * low) << doctor << " vs " << patient;
    }
  }
}

TEST(Voices, EachPatientHasAPitchAndTimingOfItsOwn) {
  for (size_t a = 0; a < kPatients.size(); ++a) {
    for (size_t b = a + 1; b < kPatients.size(); ++b) {
      const double pa = MedianPitchHz(Rendered(kPatients[a]));
      const double pb = MedianPitchHz(Rendered(kPatients[b]));
      // Twelve times log2 of the ratio is the distance in semitones: 225 Hz against 200 Hz gives
      // about 2.04 and would just pass.
      EXPECT_GT(std::fabs(std::log2(pa / pb)) * 12.0, 2.0) << kPatients[a] << " vs " << kPatients[b];
      EXPECT_GT(std::fabs(ClipDuration(kPatients[a]) - ClipDuration(kPatients[b])), 0.03)
          << kPatients[a] << " vs " << kPatients[b];
    }
  }
}

// All Babble tests share one voice, so only the text differs between them. The 200 given first is
// the level the question test compares its pitches with.
VoiceSpec Line(std::string_view text) { return {200.0f, 1.0f, 0.12f, 6.0f, 1u, text}; }

Pcm Speak(std::string_view text) {
  const VoiceSpec voice = Line(text);
  std::vector<float> out(static_cast<size_t>(BabbleFrames(voice)));
  RenderBabble(voice, out);
  Pcm pcm;
  // The factor 8000 leaves headroom: a sample fits int16_t up to a magnitude of about 4.
  for (float v : out) pcm.samples.push_back(static_cast<int16_t>(std::lround(v * 8000.0f)));
  return pcm;
}

TEST(Babble, LengthFollowsTheText) {
  EXPECT_GT(BabbleFrames(Line("ba-ba")), BabbleFrames(Line("ba")));
  EXPECT_GT(BabbleFrames(Line("bA")), BabbleFrames(Line("ba"))) << "stress lengthens";
  EXPECT_GT(BabbleFrames(Line("ba, ba")), BabbleFrames(Line("ba ba"))) << "a comma pauses";
  EXPECT_GT(BabbleFrames(Line("ba. ba")), BabbleFrames(Line("ba, ba"))) << "a phrase end pauses longer";
}

TEST(Babble, TextWithoutSyllablesIsJustABreath) {
  for (std::string_view text : {"", "...", "!?, -", "xyz123"}) {
    const Pcm pcm = Speak(text);
    EXPECT_GT(pcm.samples.size(), 0u) << '"' << text << '"';
    EXPECT_LT(pcm.samples.size(), static_cast<size_t>(0.2 * kSampleRate)) << '"' << text << '"';
    // After scaling and rounding, a peak of 0 means that every sample stayed below 1/16000.
    EXPECT_EQ(Peak(pcm.samples), 0.0) << '"' << text << '"';
  }
}

TEST(Babble, AQuestionRisesAndAStatementFalls) {
  auto lastVowelPitch = [](std::string_view text) {
    Pcm pcm = Speak(text);
    // The last vowel: the final stretch before the trailing silence.
    const double end = static_cast<double>(pcm.samples.size()) / kSampleRate - 0.1;
    Pcm tail;
    // The 90 ms taken must hold at least one 2048-sample frame, because MedianPitchHz returns 0
    // for anything shorter.
    const auto w = Window(pcm, end - 0.09, end);
    tail.samples.assign(w.begin(), w.end());
    return MedianPitchHz(tail);
  };
  const double question = lastVowelPitch("ma-ma-ma?");
  const double statement = lastVowelPitch("ma-ma-ma.");
  EXPECT_GT(question, 200.0);
  EXPECT_LT(statement, 200.0);
}

}  // namespace
