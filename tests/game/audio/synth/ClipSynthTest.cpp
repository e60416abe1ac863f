/*
 * Checks the synthesised clips by name, from the list of names through to the rendered samples.
 * ClipNames drives most tests, so a clip added there is picked up by the parameterised checks of
 * length, peak and repeatability, with the silent start and end checked only for clips that do not
 * loop. ClipDuration and IsLoop answer by name and have to agree with what Render produces. Levels
 * and lengths are then compared between groups: short effects, voices, loops and the music.
 */
#include "game/audio/synth/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/audio/synth/PcmProbe.h"

namespace {

using namespace game::synth;
using namespace synth_probe;

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (std::string_view n : ClipNames()) names.emplace_back(n);
  return names;
}

bool IsVoice(std::string_view name) {
  return name.starts_with("DoctorSound") || name.starts_with("CharacterSound");
}

TEST(ClipSynth, KnowsEveryGameClipInAStableOrder) {
  const std::vector<std::string> expected = {
      "buttonClick",       "PlayBtnSound",      "BtnSound",          "Victory",
      "InstrumentDownSound", "InstrumentUpSound", "StitchingSound",  "SapraySound",
      "TubeApplySound",    "injectionSound",    "SkinCutSound",      "ToolSelectionSound",
      "TaskCompleteSound", "ColdSound",         "DoingSound",        "CottonRubingSound",
      "ThingComeSound",    "ThingOutSound",     "CreamTapSound",     "DoctorSound1",
      "DoctorSound2",      "CharacterSound0",   "CharacterSound1",   "CharacterSound2",
      "CharacterSound3",   "Music"};
  // Compares the order as well as the names, so moving a clip within the list fails just like
  // removing one.
  EXPECT_EQ(AllNames(), expected);
}

TEST(ClipSynth, OnlyTheRepeatingClipsAreLoops) {
  for (std::string_view name : ClipNames()) {
    const bool loop = name == "ColdSound" || name == "CottonRubingSound" || name == "Music";
    EXPECT_EQ(IsLoop(name), loop) << name;
  }
}

TEST(ClipSynth, UnknownNamesGiveNothing) {
  // Names must match exactly: a different case, a trailing space or a number one past the last
  // character clip all count as unknown, and yield empty samples, zero length and no loop.
  for (std::string_view name : {"", "Nope", "ButtonClick", "buttonclick", "Music ", "CharacterSound4"}) {
    EXPECT_TRUE(Render(name).samples.empty()) << '"' << name << '"';
    EXPECT_EQ(ClipDuration(name), 0.0) << '"' << name << '"';
    EXPECT_FALSE(IsLoop(name)) << '"' << name << '"';
  }
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, DurationIsTheRenderedLengthExactly) {
  const Pcm& pcm = Rendered(GetParam());
  ASSERT_FALSE(pcm.samples.empty());
  // Compared without tolerance, so the duration must come from the exact sample count and not from
  // a rounded nominal length.
  EXPECT_EQ(ClipDuration(GetParam()), static_cast<double>(pcm.samples.size()) / kSampleRate);
}

TEST_P(EveryClip, PeaksAtItsLevelAndNeverClips) {
  const Pcm& pcm = Rendered(GetParam());
  // On this scale -6 dB is about half of full level and -12 dB about a quarter.
  const double peak = Dbfs(Peak(pcm.samples));
  if (GetParam() == "Music") {
    EXPECT_NEAR(peak, -12.0, 0.1);  // sits under the effects
  } else {
    EXPECT_NEAR(peak, -6.0, 0.1);
  }
  // 32767 is the highest 16-bit sample value; staying strictly below it means that no peak was cut
  // off.
  EXPECT_LT(Peak(pcm.samples), 32767.0);
}

TEST_P(EveryClip, RendersTheSameEveryTime) {
  // Compared sample by sample, so a clip that uses noise must produce the same noise on each
  // rendering.
  EXPECT_EQ(Render(GetParam()).samples, Rendered(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(ClipSynth, EveryClip, ::testing::ValuesIn(AllNames()),
                         [](const auto& info) { return info.param; });

std::vector<std::string> OneShotNames() {
  std::vector<std::string> names;
  for (std::string_view n : ClipNames()) {
    if (!IsLoop(n)) names.emplace_back(n);
  }
  return names;
}

class EveryOneShot : public ::testing::TestWithParam<std::string> {};

// Loops run into themselves instead (see the loop seam tests).
TEST_P(EveryOneShot, StartsAndEndsInSilence) {
  const auto& s = Rendered(GetParam()).samples;
  ASSERT_FALSE(s.empty());
  // The first sample may be slightly off zero, at most 300 of 32767 or under one percent, but the
  // last must be exactly zero.
  EXPECT_LE(std::abs(s.front()), 300) << "click at the start";
  EXPECT_EQ(s.back(), 0) << "click at the end";
}

INSTANTIATE_TEST_SUITE_P(ClipSynth, EveryOneShot, ::testing::ValuesIn(OneShotNames()),
                         [](const auto& info) { return info.param; });

TEST(ClipSynth, EffectsAreShortUnlessTheyLoopOrSpeak) {
  for (std::string_view name : ClipNames()) {
    // Victory neither loops nor speaks but is long on purpose, so it is left out by name.
    if (IsLoop(name) || IsVoice(name) || name == "Victory") continue;
    EXPECT_LT(ClipDuration(name), 0.6) << name;
    EXPECT_GT(ClipDuration(name), 0.05) << name;
  }
}

TEST(ClipSynth, LongerClipsHaveTheirIntendedLengths) {
  struct Case {
    std::string_view name;
    double min, max;
  };
  const Case cases[] = {
      {"TaskCompleteSound", 0.5, 0.6}, {"Victory", 1.3, 1.7},         {"DoctorSound1", 1.5, 2.5},
      {"DoctorSound2", 1.5, 2.5},      {"CharacterSound0", 0.6, 1.2}, {"CharacterSound1", 0.6, 1.2},
      {"CharacterSound2", 0.6, 1.2},   {"CharacterSound3", 0.6, 1.2}, {"Music", 27.0, 33.0},
      {"ColdSound", 1.0, 4.0},         {"CottonRubingSound", 1.0, 4.0},
  };
  for (const Case& c : cases) {
    EXPECT_GE(ClipDuration(c.name), c.min) << c.name;
    EXPECT_LE(ClipDuration(c.name), c.max) << c.name;
  }
}

TEST(ClipSynth, MusicIsQuieterThanTheEffects) {
  std::vector<double> effects;
  for (std::string_view name : ClipNames()) {
    if (name != "Music") effects.push_back(Rms(Rendered(name).samples));
  }
  std::sort(effects.begin(), effects.end());
  // The 25 clips other than Music are sorted and index 12 is the middle one. Using the median
  // keeps a few very loud or very quiet effects from deciding the result; the music must lie more
  // than 3 dB below it.
  EXPECT_LT(Dbfs(Rms(Rendered("Music").samples)), Dbfs(effects[effects.size() / 2]) - 3.0);
}

}  // namespace
