// The whole hand operation, from the intro to the completion cutscene, played
// by pointer events only (the autoplay route). Every frame is watched, and the
// step timings are checked afterwards to within one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "HandPlay.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Image.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/RubbingRelay.h"

namespace {

using hand_test::kFrame;

constexpr double kPhysicsStep = 0.02;

// The tilted tube's stand for circle k (1 to 6): the countdown row of the circles left after it.
constexpr std::array<eng::Vec2, 7> kTubeStand{{{}, {-395, 90}, {-403, -9}, {-163, 45}, {4, 168}, {158, 83}, {174, -30}}};

// First moments of what the test looks for; -1 until seen.
struct Timeline {
  double bottleTapped = -1, tool2Usable = -1;
  double dipStart = -1, marksTouchable = -1, pickerBack = -1;
  double mark1Rubbed = -1, mark1Cleared = -1;
  double scratch1Cooled = -1, scratch1Cleared = -1;
  std::array<eng::Vec3, 4> starsAtScratch{};
  std::array<double, 7> circleTouched{-1, -1, -1, -1, -1, -1, -1}, blobGrows{-1, -1, -1, -1, -1, -1, -1};
  std::array<double, 7> tubeDragBack{-1, -1, -1, -1, -1, -1, -1};
  std::array<float, 7> tubeNearestStand{1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
  std::array<double, 7> creamRubbed{-1, -1, -1, -1, -1, -1, -1}, creamDone{-1, -1, -1, -1, -1, -1, -1};
  double sprayTouched = -1, tool7Usable = -1;
  double completion = -1;
};

class HandPlaythroughTest : public hand_test::HandPlay {
 protected:
  static void First(double& slot, bool now, double t) {
    if (slot < 0 && now) slot = t;
  }
  // Whether the effect source was sounding at time t, from what it was given before t
  // (a one-shot sounds for its clip's length).
  bool EffectsSounding(double t) const {
    for (const auto& e : world->audio().Captured()) {
      if (e.source != "AuioSource" || e.action != "oneshot" || e.gameTime >= t - 1e-9) continue;
      const eng::AudioClip* clip = game::Clips()->Find(e.clip);
      if (clip && e.gameTime + clip->duration > t) return true;
    }
    return false;
  }

  void Watch(Timeline& tl) {
    const double t = Now();
    First(tl.bottleTapped, CountLog("A") > 0, t);
    if (tl.bottleTapped >= 0) First(tl.tool2Usable, ButtonEnabled("ToolBtn2"), t);
    First(tl.dipStart, tl.marksTouchable < 0 && !Draggable("Picker"), t);
    First(tl.marksTouchable, HasTrigger("RedMark1") || HasTrigger("RedMark2"), t);
    if (tl.dipStart >= 0) First(tl.pickerBack, Draggable("Picker"), t);
    if (tl.marksTouchable >= 0) {
      First(tl.mark1Rubbed, Alpha("RedMark1") < 1, t);
      First(tl.mark1Cleared, !HasTrigger("RedMark1"), t);
    }
    if (CountLog("orderLayer") > 0 && CountLog("AS") > 0) {
      First(tl.scratch1Cooled, Alpha("SkinScratch1") < 1, t);
      for (int k = 1; k <= 3; ++k) {
        const bool cleared = Alpha("SkinScratch" + std::to_string(k)) <= 0.1f && !HasTrigger("SkinScratch" + std::to_string(k));
        if (cleared && tl.starsAtScratch[k].z == 0) {
          tl.starsAtScratch[k] = Hand().Taskparticle->owner().worldPosition();
          tl.starsAtScratch[k].z = 1;  // marks the slot as seen
          if (k == 1) tl.scratch1Cleared = t;
        }
      }
    }
    for (int k = 1; k <= 6; ++k) {
      const std::string n = std::to_string(k);
      eng::SceneObject& circle = Any("CreamCircle" + n);
      const bool touched = circle.Get<eng::BoxTrigger>() == nullptr;
      First(tl.circleTouched[k], touched, t);
      eng::SceneObject& blob = Any("CreamBlob" + n);
      First(tl.blobGrows[k], blob.localScale.x > 0 || world->tweens().CountOn(blob) > 0, t);
      if (tl.circleTouched[k] >= 0) {
        if (eng::SceneObject* tube = Find("CreamTube"); tube && t < tl.circleTouched[k] + 0.6) {
          const eng::Vec2 d = tube->anchoredPosition() - kTubeStand[static_cast<size_t>(k)];
          tl.tubeNearestStand[k] = std::min(tl.tubeNearestStand[k], std::hypot(d.x, d.y));
          if (t > tl.circleTouched[k]) First(tl.tubeDragBack[k], Draggable("CreamTube"), t);
        }
      }
      eng::SceneObject& white = Any("WhiteCream" + n);
      if (white.activeInHierarchy()) {
        First(tl.creamRubbed[k], white.Need<eng::Image>().alpha() > 0, t);
        First(tl.creamDone[k], !white.Get<game::RubbingRelay>(), t);
      }
    }
    const bool zoneShown = Any("CircleIndication3").activeSelf();
    if (zoneShown && tl.sprayTouched < 0) tl.sprayTouched = -2;  // -2: shown, not touched yet
    if (!zoneShown && tl.sprayTouched == -2) tl.sprayTouched = t;
    if (tl.sprayTouched >= 0) First(tl.tool7Usable, ButtonEnabled("ToolBtn7"), t);
    First(tl.completion, !OneShots("Victory").empty(), t);
  }
};

TEST_F(HandPlaythroughTest, PlaysFromTheIntroToTheCompletionByPointerEventsOnly) {
  StartBot();
  Step();
  const std::vector<eng::Vec3> pos = Hand().StarparticlePos;
  Timeline tl;
  while (bot->ExitCode() < 0 && Now() < 300) {
    Step();
    if (world->sceneName() == "HandScene") Watch(tl);
  }
  ASSERT_EQ(bot->ExitCode(), 0) << FirstError();
  EXPECT_EQ(world->sceneName(), "LoadingScene");
  EXPECT_EQ(ErrorCount(), 0) << FirstError();

  // Spirit bottle: tool 2 opens exactly 1 s after the tap.
  ASSERT_GE(tl.bottleTapped, 0);
  EXPECT_NEAR(tl.tool2Usable - tl.bottleTapped, 1.0, kFrame);

  // Dipping: 6 s without a drag behaviour, then the picker and the red marks are ready together.
  ASSERT_GE(tl.dipStart, 0);
  EXPECT_NEAR(tl.marksTouchable - tl.dipStart, 6.0, kFrame);
  EXPECT_EQ(tl.pickerBack, tl.marksTouchable);

  // Rubbing: a red mark at alpha 1 clears after about 4.5 s, a skin scratch after about 1.8 s.
  EXPECT_NEAR(tl.mark1Cleared - tl.mark1Rubbed, 4.5, kFrame + kPhysicsStep);
  EXPECT_NEAR(tl.scratch1Cleared - tl.scratch1Cooled, 1.8, kFrame + kPhysicsStep);
  // The stars follow the scratches: index = scratches left.
  for (int k = 1; k <= 3; ++k) {
    const eng::Vec3 want = pos[static_cast<size_t>(3 - k)];
    EXPECT_NEAR(tl.starsAtScratch[k].x, want.x, 1e-4) << "scratch " << k;
    EXPECT_NEAR(tl.starsAtScratch[k].y, want.y, 1e-4) << "scratch " << k;
  }

  // The tube's countdown: circles in order; each tilt stands at its row; blobs 1-5 grow when
  // the tilt ends (0.5 s), the sixth at the moment of contact; the drag comes back with the cream.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("circle " + std::to_string(k));
    ASSERT_GE(tl.circleTouched[k], 0);
    if (k > 1) {
      EXPECT_GT(tl.circleTouched[k], tl.circleTouched[k - 1]);
    }
    EXPECT_LT(tl.tubeNearestStand[k], 0.5f);
    if (k < 6) {
      EXPECT_NEAR(tl.blobGrows[k] - tl.circleTouched[k], 0.5, kFrame);
      EXPECT_NEAR(tl.tubeDragBack[k] - tl.circleTouched[k], 0.5, kFrame);
    } else {
      EXPECT_EQ(tl.blobGrows[k], tl.circleTouched[k]);
    }
  }

  // Cream rubbing: one event per frame takes a spread from alpha 0 to 0.9 in 0.9 s.
  for (int k = 1; k <= 6; ++k) {
    ASSERT_GE(tl.creamDone[k], 0) << "cream " << k;
    EXPECT_NEAR(tl.creamDone[k] - tl.creamRubbed[k] + 1.0 / 60.0, 0.9, kFrame) << "cream " << k;
  }
  // A rub taps exactly when the effect source is silent at that moment.
  const std::vector<double> taps = OneShots("CreamTapSound");
  int rubsOverSound = 0, rubsInSilence = 0;
  for (const auto& e : eng::Log::Captured()) {
    if (e.text != "BBB") continue;
    const bool sounding = EffectsSounding(e.gameTime);
    const bool tapped = std::any_of(taps.begin(), taps.end(), [&](double t) { return std::abs(t - e.gameTime) < 1e-9; });
    EXPECT_NE(sounding, tapped) << "rub at " << e.gameTime;
    ++(sounding ? rubsOverSound : rubsInSilence);
  }
  EXPECT_GT(rubsOverSound, 0) << "some rubbing happens over other sounds";
  EXPECT_GT(rubsInSilence, 0);

  // Spray: four sprays, tool 7 usable 7.1 s after the bottle touched its zone.
  EXPECT_EQ(OneShots("SapraySound").size(), 4u);
  ASSERT_GE(tl.sprayTouched, 0);
  EXPECT_NEAR(tl.tool7Usable - tl.sprayTouched, 7.1, kFrame);

  EXPECT_GE(tl.completion, 0);
  EXPECT_EQ(CountLog("Done"), 2) << "creams and bandage";
  EXPECT_EQ(CountLog("Change"), 1);
}

}  // namespace
