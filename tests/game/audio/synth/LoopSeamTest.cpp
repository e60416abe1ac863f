/*
 * Checks that loops repeat without an audible seam. Small hand-made buffers pin down the two ways
 * of joining an overlong buffer to its start: FoldTail adds the extra samples on, CrossfadeTail
 * blends them in. The EveryLoop suite then renders the real looping clips and measures the jump
 * and the level around the point where the end meets the start.
 */
#include "game/audio/synth/LoopSeam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/synth/Dsp.h"
#include "tests/game/audio/synth/PcmProbe.h"

namespace {

using namespace game::synth;
using namespace synth_probe;

TEST(FoldTail, AddsWhatRingsPastTheEndOntoTheStart) {
  std::vector<float> b = {1, 2, 3, 4, 10, 20};
  // The loop is 4 long, so samples 4 and 5 land on 0 and 1: 1 + 10 = 11 and 2 + 20 = 22.
  FoldTail(b, 4);
  EXPECT_EQ(b, (std::vector<float>{11, 22, 3, 4}));
}

TEST(FoldTail, WrapsATailLongerThanTheLoop) {
  std::vector<float> b = {1, 1, 1, 1, 1, 1, 1};
  // Samples 3 to 5 land on 0 to 2 and sample 6 wraps again onto 0, giving 3, 2, 2.
  FoldTail(b, 3);
  EXPECT_EQ(b, (std::vector<float>{3, 2, 2}));
}

TEST(CrossfadeTail, StartContinuesTheEndAndLaterSamplesAreUntouched) {
  std::vector<float> b(120);
  // Each value equals its index, so a result tells which sample it came from. The 20 extra samples
  // make a 20-sample fade.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(i);
  CrossfadeTail(b, 100);
  ASSERT_EQ(b.size(), 100u);
  EXPECT_FLOAT_EQ(b[0], 100.0f);  // what comes right after sample 99
  for (size_t i = 20; i < 100; ++i) EXPECT_FLOAT_EQ(b[i], static_cast<float>(i));
}

TEST(CrossfadeTail, KeepsTheLevelOfNoiseAcrossTheFade) {
  const int loop = Frames(1.0);
  const int fade = Frames(0.2);
  std::vector<float> b(static_cast<size_t>(loop + fade));
  Noise noise(7);
  for (float& v : b) v = noise.Next();
  CrossfadeTail(b, loop);
  auto rms = [&](int from, int to) {
    double sum = 0.0;
    for (int i = from; i < to; ++i) sum += b[i] * b[i];
    return std::sqrt(sum / (to - from));
  };
  // Only the middle half of the fade is measured, where both sounds are well mixed. Weights of 0.5
  // and 0.5 on unrelated noise would lose about 3 dB there, beyond the 1 dB allowed.
  const double middle = rms(fade / 4, 3 * fade / 4);
  const double rest = rms(fade, loop);
  EXPECT_NEAR(20.0 * std::log10(middle / rest), 0.0, 1.0);
}

TEST(CrossfadeTail, NothingExtraLeavesTheBufferAsItIs) {
  std::vector<float> b = {1, 2, 3};
  CrossfadeTail(b, 3);
  EXPECT_EQ(b, (std::vector<float>{1, 2, 3}));
}

class EveryLoop : public ::testing::TestWithParam<std::string> {};

// The jump from the last sample back to the first must look like any other
// step nearby; a click would stand far above its neighbours.
TEST_P(EveryLoop, EndRunsIntoStartWithoutAClick) {
  const auto& s = Rendered(GetParam()).samples;
  const size_t n = s.size();
  const size_t near = static_cast<size_t>(0.01 * kSampleRate);
  int neighbours = 0;
  for (size_t i = 0; i < near; ++i) {
    // Step reads the sample after its index, so n - 2 is the last valid start.
    neighbours = std::max({neighbours, Step(s, i), Step(s, n - 2 - i)});
  }
  const int seam = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
  EXPECT_LE(seam, neighbours);
  // Flat silence at both ends would meet the seam check with 0 <= 0, so some movement is required.
  EXPECT_GT(neighbours, 0);
}

// A loop may not hide its seam by fading out and in again.
TEST_P(EveryLoop, KeepsSoundingAcrossTheSeam) {
  const Pcm& pcm = Rendered(GetParam());
  const double whole = Rms(pcm.samples);
  const double length = static_cast<double>(pcm.samples.size()) / kSampleRate;
  EXPECT_NEAR(Dbfs(Rms(Window(pcm, 0.0, 0.1))), Dbfs(whole), 6.0);
  EXPECT_NEAR(Dbfs(Rms(Window(pcm, length - 0.1, length))), Dbfs(whole), 6.0);
}

INSTANTIATE_TEST_SUITE_P(ClipSynth, EveryLoop,
                         ::testing::Values("ColdSound", "CottonRubingSound", "Music"),
                         [](const auto& info) { return info.param; });

}  // namespace
