// The level frame of the three operations, timed on the headless world with a
// fixed dt: intro, opening the play area, completion and leaving.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/LevelFrame.h"
#include "game/shell/LoadingScript.h"
#include "game/audio/SoundManager.h"
#include "game/talk/TypeWriteText.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameFixture;
// One frame at 60 Hz plus a microsecond, so a difference of exactly one frame still passes
// EXPECT_NEAR despite rounding.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// What differs between the three scenes; every LevelFrameTest runs once for each row of kLevels.
struct LevelCase {
  const char* scene;
  // Picks the timeline after the continue button: true waits 3.5 s for the hint and the first
  // tool, false expects the hint in the frame of the press. It also decides whether leaving logs
  // "Change".
  bool hand;
  // Whether ThingComeSound plays in the very frame of completion, besides the one that comes 6 s
  // later with the continue button.
  bool arrivalSoundAtCompletion;
  int selectLevel;  // -1: left unchanged
};

constexpr LevelCase kLevels[] = {
    {"HandScene", true, true, -1},
    {"ArmScene", false, true, 1},
    {"AppendexScene", false, false, 2},
};

class LevelFrameTest : public GameFixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  game::LevelFrame& Level() { return Obj("LevelController").Need<game::LevelFrame>(); }
  bool ToolButtonEnabled(int i) { return Obj("ToolBtn" + std::to_string(i)).Need<eng::Button>().enabled(); }
  // Start time of the nth one-shot of a clip, counted from 0, or -1 if it has not sounded that
  // often. A -1 fails the EXPECT_NEAR checks below, because it lies far from any expected delay.
  double ArrivalOf(const char* clip, int nth) {
    auto t = OneShots(clip);
    return nth < static_cast<int>(t.size()) ? t[static_cast<size_t>(nth)] : -1;
  }
};

TEST_P(LevelFrameTest, IntroTimeline) {
  Load(GetParam().scene);
  RunFor(0.5);
  // The intro is measured from its first sound, not from the load, so the frames before that sound
  // do not shift the expected times.
  const double start = ArrivalOf("ThingComeSound", 0);
  ASSERT_GE(start, 0);
  eng::SceneObject& button = Obj("ContinueBtn1");
  const eng::Vec2 offScreen = button.anchoredPosition();
  RunUntil(start + 6.9);
  EXPECT_EQ(button.anchoredPosition(), offScreen) << "the continue button waits 7 s";
  RunUntil(start + 8.2);
  EXPECT_NEAR(ArrivalOf("DoctorSound1", 0) - start, 2.0, kFrame);
  EXPECT_NEAR(ArrivalOf("ThingComeSound", 1) - start, 7.0, kFrame);
  EXPECT_EQ(button.anchoredPosition(), eng::Vec2(-35, 7)) << "in place at 8 s";
  EXPECT_EQ(Obj("DrObj1").anchoredPosition(), eng::Vec2(-674, -131));
  EXPECT_EQ(Obj("SurgeryStart1").anchoredPosition(), eng::Vec2(67, -101));
  EXPECT_EQ(ErrorCount(), 0) << (Errors().empty() ? "" : Errors()[0]);
}

// A quick double tap: the continue button is still under the finger as the
// panel starts to slide away. One press, one chain: on the hand, the first
// tool's button, picked as soon as it opens, is not opened again.
TEST_P(LevelFrameTest, ASecondTapOnTheSlidingContinueButtonStartsNothing) {
  Load(GetParam().scene);
  RunUntil(8.5);
  Tap(Obj("ContinueBtn1"));
  const double press = Now();
  // Down and up within one frame, where the button is now.
  const eng::Vec2 at = world->screen().ToScreen(CanvasOf(Obj("ContinueBtn1")));
  // Raw events are queued so that a single Step handles both the press and the release, while the
  // button has hardly moved.
  world->QueuePointer({eng::PointerAction::Down, at});
  world->QueuePointer({eng::PointerAction::Up, at});
  Step();
  // Guards the premise: if the second tap came later, the button might have left the finger and
  // the test would prove nothing.
  ASSERT_LT(Now(), press + 0.1);
  RunUntil(press + 3.5 + kFrame);
  ASSERT_TRUE(ToolButtonEnabled(0));
  Tap(Obj("ToolBtn0"));
  // A chain started by the second tap would run a few frames behind the first and turn the button
  // on again well within these 2 s.
  RunFor(2);
  EXPECT_FALSE(ToolButtonEnabled(0)) << "the picked tool's button stays off";
  EXPECT_EQ(OneShots("ThingOutSound").size(), 1u);
}

TEST_P(LevelFrameTest, ContinueOpensThePlayArea) {
  Load(GetParam().scene);
  RunUntil(8.5);
  Tap(Obj("ContinueBtn1"));
  const double press = Now();
  eng::SceneObject& hint = Obj("SelectionIndication");
  // On the arm and the appendix the hint shows at once and the view slides to its place in about a
  // second; the hand's timeline below does not apply to them.
  if (!GetParam().hand) {
    EXPECT_TRUE(hint.activeSelf()) << "shown in the frame of the press";
    EXPECT_FALSE(ToolButtonEnabled(1));
    RunFor(1.1);
    EXPECT_EQ(Obj("CutSceneObj1").anchoredPosition(), eng::Vec2(8230, 0));
    return;
  }
  // Checking two frames before 3.5 s and one frame after it pins the opening to a window of three
  // frames.
  RunUntil(press + 3.5 - 2 * kFrame);
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_FALSE(ToolButtonEnabled(0));
  RunUntil(press + 3.5 + kFrame);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_TRUE(ToolButtonEnabled(0));
  EXPECT_EQ(Obj("BeltText").localScale, eng::Vec3(0, 0, 0));
  EXPECT_EQ(OneShots("ThingOutSound").size(), 1u);
}

TEST_P(LevelFrameTest, CompletionAndLeaving) {
  // 7 is a value no row of kLevels writes, so finding it again after leaving shows that the level
  // left the key alone.
  world->store().SetInt("SelectLevel", 7);
  Load(GetParam().scene);
  RunUntil(1);
  // Drops the intro's sounds, which would otherwise be counted with those of the completion.
  world->audio().ClearCapture();
  Level().Surgery_Complete_Method();
  const double t0 = Now();
  // Everything of step 1-4 sounds in the same frame, before any frame runs.
  EXPECT_EQ(OneShots("TaskCompleteSound").size(), 1u);
  EXPECT_EQ(OneShots("Victory").size(), 1u);
  EXPECT_EQ(OneShots("ThingComeSound").size(), GetParam().arrivalSoundAtCompletion ? 1u : 0u);
  RunUntil(t0 + 7.2);
  EXPECT_NEAR(OneShots("DoctorSound2").at(0) - t0, 3.0, kFrame);
  const auto arrivals = OneShots("ThingComeSound");
  // Must stop the test here: back() on an empty vector is undefined. The last arrival is taken
  // because two of the scenes also have one at completion.
  ASSERT_FALSE(arrivals.empty());
  EXPECT_NEAR(arrivals.back() - t0, 6.0, kFrame) << "the continue button starts to slide at 6 s";
  EXPECT_EQ(Obj("ContinueBtn2").anchoredPosition(), eng::Vec2(-10, 7));
  EXPECT_TRUE(Obj("DrText2").Need<game::TypeWriteText>().enabled());

  Tap(Obj("ContinueBtn2"));
  const double press = Now();
  EXPECT_EQ(CountLog("Change"), GetParam().hand ? 1 : 0);
  EXPECT_EQ(world->store().GetInt("SelectLevel"), GetParam().selectLevel < 0 ? 7 : GetParam().selectLevel);
  RunUntil(press + 1 - 2 * kFrame);
  EXPECT_EQ(world->sceneName(), GetParam().scene);
  RunUntil(press + 1 + kFrame);
  EXPECT_EQ(world->sceneName(), "LoadingScene");
  EXPECT_EQ(game::LoadingScript::sceneName, "SelectionScene");
}

// The scene name becomes the end of the test's name, as in
// Levels/LevelFrameTest.IntroTimeline/HandScene, so scene names must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Levels, LevelFrameTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.scene); });

class RandomSoundsTest : public GameFixture {};

TEST_F(RandomSoundsTest, OneVoiceAlwaysPicksItAndNoVoicePlaysNothing) {
  Load("ArmScene");
  Step();
  auto& level = Obj("LevelController").Need<game::LevelFrame>();
  auto& sm = game::Sound();
  // With one voice left, index 0 is the only valid pick, and it must come out on each of the five
  // calls.
  sm.CharacterSound.resize(1);
  for (int i = 0; i < 5; ++i) {
    level.Random_Sounds();
    EXPECT_EQ(level.R, 0);
  }
  // A marker the empty list must leave as it is: R changes only when a voice is really picked.
  level.R = 3;
  sm.CharacterSound.clear();
  world->audio().ClearCapture();
  level.Random_Sounds();
  EXPECT_EQ(level.R, 3);
  EXPECT_TRUE(world->audio().Captured().empty());
}

}  // namespace
