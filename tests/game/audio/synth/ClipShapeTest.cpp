// The clips have the shapes their names promise.
#include <gtest/gtest.h>

#include "game/audio/synth/ClipSynth.h"
#include "tests/game/audio/synth/PcmProbe.h"

namespace {

using namespace game::synth;
using namespace synth_probe;

TEST(ClipShape, ThingsComeInLouderAndBrighterAndGoOutTheOtherWay) {
  const Pcm& in = Rendered("ThingComeSound");
  const Pcm& out = Rendered("ThingOutSound");
  // Windows are in seconds and levels are compared within one clip, so the test does not depend on
  // overall loudness. Twice the RMS is about 6 dB more.
  EXPECT_GT(Rms(Window(in, 0.2, 0.35)), 2.0 * Rms(Window(in, 0.0, 0.15)));
  EXPECT_GT(CentroidHz(Window(in, 0.25, 0.35)), 1.5 * CentroidHz(Window(in, 0.05, 0.15)));
  EXPECT_GT(Rms(Window(out, 0.0, 0.15)), 2.0 * Rms(Window(out, 0.2, 0.35)));
  EXPECT_GT(CentroidHz(Window(out, 0.0, 0.1)), 1.5 * CentroidHz(Window(out, 0.25, 0.35)));
}

TEST(ClipShape, PickingAToolUpRisesAndPuttingItDownFalls) {
  const Pcm& up = Rendered("InstrumentUpSound");
  const Pcm& down = Rendered("InstrumentDownSound");
  // The later window must sound at least 1.3 times as high as the start; for the falling clip the
  // later one must drop below 0.7 of it.
  EXPECT_GT(DominantHz(Window(up, 0.08, 0.12)), 1.3 * DominantHz(Window(up, 0.01, 0.035)));
  EXPECT_LT(DominantHz(Window(down, 0.06, 0.1)), 0.7 * DominantHz(Window(down, 0.0, 0.025)));
}

TEST(ClipShape, TexturesHaveTheirColour) {
  struct Case {
    std::string_view name;
    double minHz, maxHz;  // spectral centroid
  };
  const Case cases[] = {
      {"SapraySound", 3000, 9000},       // hiss
      {"ColdSound", 3000, 12000},        // icy
      {"CottonRubingSound", 500, 2500},  // muffled rubbing
      {"CreamTapSound", 100, 1500},      // soft pat
      {"TubeApplySound", 100, 1500},     // squish
  };
  // The centroid is taken over the whole clip, and the bounds are wide enough to fix the character
  // of a sound but not its exact spectrum.
  for (const Case& c : cases) {
    const double centroid = CentroidHz(Rendered(c.name).samples);
    EXPECT_GE(centroid, c.minHz) << c.name;
    EXPECT_LE(centroid, c.maxHz) << c.name;
  }
}

TEST(ClipShape, TheFanfareHoldsItsFinalChord) {
  const Pcm& victory = Rendered("Victory");
  EXPECT_GT(Rms(Window(victory, 0.9, 1.2)), 0.5 * Rms(Window(victory, 0.4, 0.7)));
  // Below a fifth of the earlier level, about 14 dB down, so the chord is held past 1.2 s but has
  // nearly died away by 1.5 s.
  EXPECT_LT(Rms(Window(victory, 1.45, 1.5)), 0.2 * Rms(Window(victory, 0.4, 0.7)));
}

}  // namespace
