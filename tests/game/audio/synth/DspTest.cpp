/*
 * Exercises the synth's signal building blocks: time-to-sample rounding, the table sine, two
 * oscillators, seeded noise, a tunable filter, envelope curves and the end fade. The generators
 * are stepped one sample at a time and judged by measurements such as crossing counts, bounds,
 * mean and peak. The envelope checks instead evaluate their curves at chosen times.
 */
#include "game/audio/synth/Dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace game::synth;

TEST(Dsp, FramesRoundToTheNearestSample) {
  EXPECT_EQ(Frames(0.0), 0);
  EXPECT_EQ(Frames(1.0), kSampleRate);
  EXPECT_EQ(Frames(0.5 / kSampleRate), 1);
  EXPECT_EQ(Frames(0.49 / kSampleRate), 0);
}

TEST(Dsp, TableSineMatchesTheLibrary) {
  for (float turns : {0.0f, 0.1f, 0.25f, 0.3333f, 0.5f, 0.75f, 0.999f, -0.25f, 7.125f}) {
    EXPECT_NEAR(SinCycles(turns), std::sin(2.0 * 3.14159265358979323846 * turns), 1e-5) << turns;
  }
}

// Counting upward zero crossings over one second gives the pitch in Hz.
int UpwardCrossings(std::vector<float> s) {
  int count = 0;
  // A sample of exactly zero ends a rise and cannot start another, so -0.1, 0, 0.1 counts once.
  for (size_t i = 1; i < s.size(); ++i) count += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return count;
}

TEST(Dsp, OscillatorsKeepTheirPitch) {
  for (float hz : {55.0f, 440.0f, 3520.0f}) {
    Osc osc(0.75f);  // start below zero so the first rise counts
    Tone tone(hz);
    std::vector<float> a, b;
    for (int i = 0; i < kSampleRate; ++i) {
      a.push_back(osc.Next(hz));
      b.push_back(tone.Next());
    }
    EXPECT_NEAR(UpwardCrossings(a), hz, 1.0) << hz;
    EXPECT_NEAR(UpwardCrossings(b), hz, 1.0) << hz;
  }
}

TEST(Dsp, NoiseIsBoundedAndRepeatsForItsSeed) {
  Noise a(42), b(42), c(43);
  bool differs = false;
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_EQ(x, b.Next());
    differs |= x != c.Next();
    sum += x;
  }
  // Two seeds may agree on a single sample, so the difference is gathered over the whole run.
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 10000.0, 0.0, 0.05);
  Noise zero(0);  // a zero seed would stick at zero forever
  EXPECT_NE(zero.Next(), zero.Next());
}

// Steady-state gain of the filter for a sine at `hz`.
float Gain(float tuneHz, float hz, float Svf::*tap, bool peak = false) {
  Svf f;
  f.Tune(tuneHz, 0.707f);
  Tone tone(hz);
  float out = 0.0f;
  for (int i = 0; i < kSampleRate / 2; ++i) {
    f.Process(tone.Next());
    // The first quarter second is skipped so the filter's start-up does not count. The tap is not
    // read when peak is set, which is why the last check below may pass nullptr.
    if (i > kSampleRate / 4) out = std::fmax(out, std::fabs(peak ? f.Peak() : f.*tap));
  }
  return out;
}

TEST(Dsp, FilterPassesAndStopsWhereTuned) {
  EXPECT_NEAR(Gain(1000, 100, &Svf::low), 1.0f, 0.02f);
  EXPECT_LT(Gain(1000, 8000, &Svf::low), 0.03f);
  EXPECT_NEAR(Gain(1000, 8000, &Svf::high), 1.0f, 0.03f);
  EXPECT_LT(Gain(1000, 100, &Svf::high), 0.03f);
  EXPECT_NEAR(Gain(1000, 1000, nullptr, true), 1.0f, 0.02f);
}

TEST(Dsp, EnvelopesStartAndEndAtRest) {
  EXPECT_EQ(Pluck(-0.1f, 0.01f, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(Pluck(0.01f, 0.01f, 0.1f), 1.0f);
  // 0.11 s is the 0.01 s attack plus one decay time of 0.1 s, which leaves e^-1, about 0.368.
  EXPECT_NEAR(Pluck(0.11f, 0.01f, 0.1f), std::exp(-1.0f), 1e-6);
  EXPECT_EQ(Hump(0.0f, 1.0f, 0.1f, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(Hump(0.5f, 1.0f, 0.1f, 0.1f), 1.0f);
  EXPECT_EQ(Hump(1.0f, 1.0f, 0.1f, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(Glide(0.0f, 1.0f, 100.0f, 400.0f), 100.0f);
  // The glide moves by equal ratios: halfway from 100 to 400 is sqrt(100 * 400) = 200, not 250.
  EXPECT_NEAR(Glide(0.5f, 1.0f, 100.0f, 400.0f), 200.0f, 1e-3);
  EXPECT_FLOAT_EQ(Glide(2.0f, 1.0f, 100.0f, 400.0f), 400.0f);
}

TEST(Dsp, FadeOutEndsInSilenceAndLeavesTheStart) {
  std::vector<float> s(1000, 1.0f);
  // The fade covers the last 100 of 1000 samples, so index 899 is still whole and 950 lies midway.
  FadeOut(s, 100.0f / kSampleRate);
  EXPECT_EQ(s[0], 1.0f);
  EXPECT_EQ(s[899], 1.0f);
  EXPECT_LT(s[950], 0.5f);
  EXPECT_EQ(s.back(), 0.0f);
  std::vector<float> shortOne(10, 1.0f);
  FadeOut(shortOne, 1.0f);  // longer than the clip: the whole clip fades
  EXPECT_LE(shortOne[0], 1.0f);
  EXPECT_EQ(shortOne.back(), 0.0f);
  std::vector<float> empty;
  FadeOut(empty, 0.1f);
}

}  // namespace
