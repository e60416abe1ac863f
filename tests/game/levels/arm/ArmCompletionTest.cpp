// The whole arm operation by pointer events, from the intro to the selection
// screen's loading, and the two bandages that end it.
#include <gtest/gtest.h>

#include "ArmPlay.h"
#include "engine/ui/Image.h"
#include "game/shell/LoadingScript.h"

namespace arm_test {
namespace {

using CompletionTest = ArmPlay;

TEST_F(CompletionTest, TheSecondBandageCompletesTheOperationInOneFrame) {
  PlayThrough(Stage::Rubbing);
  TapButton("ToolBtn6");
  ASSERT_GE(StepUntil([&] { return Draggable("BandageRoll1"); }), 0);
  const double first = DragUntilReacted("BandageRoll1", "Bandage1", "ArmBandage1");
  // A negative time means that the drag saw no reaction, and the sound counts below need a real
  // one.
  ASSERT_GE(first, 0);
  EXPECT_TRUE(Obj("ArmBandage1").Need<eng::Image>().enabled());
  EXPECT_FALSE(Obj("BandageRoll1").activeSelf());
  EXPECT_EQ(CountOneShotsAt("ThingComeSound", first), 1);
  // The second roll must be neither draggable nor hinted at just before the half second, and both
  // just after it.
  RunUntil(first + 0.5 - kJustBefore);
  EXPECT_FALSE(Draggable("BandageRoll2"));
  EXPECT_FALSE(Obj("DragHint8").activeSelf());
  RunUntil(first + 0.5 + kJustAfter);
  EXPECT_TRUE(Draggable("BandageRoll2"));
  EXPECT_TRUE(Obj("DragHint8").activeSelf());

  const double done = DragUntilReacted("BandageRoll2", "Bandage2", "ArmBandage2");
  ASSERT_GE(done, 0);
  EXPECT_TRUE(Obj("ArmBandage2").Need<eng::Image>().enabled());
  EXPECT_EQ(CountOneShotsAt("TaskCompleteSound", done), 2) << "the bandage and the completion";
  EXPECT_EQ(CountOneShotsAt("Victory", done), 1);
  EXPECT_EQ(CountOneShotsAt("ThingComeSound", done), 1);
  EXPECT_EQ(CountOneShotsAt("DoingSound", done), 1);
  int inFrame = 0;
  // Every sound of the frame is counted, whatever its name, so an unexpected extra one fails too:
  // 2 + 1 + 1 + 1 = 5 named sounds and two voices make 7.
  for (const auto& e : world->audio().Captured()) inFrame += (e.action == "oneshot" && e.gameTime == done) ? 1 : 0;
  EXPECT_EQ(inFrame, 7) << "those five and a patient voice from each of the two voice draws";
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(CompletionTest, PlayedThroughAndLeftForTheSelection) {
  // Set to 0 first, so that the later 1 can come only from leaving.
  world->store().SetInt("SelectLevel", 0);
  PlayThrough(Stage::Bandages);
  // A fatal assertion inside a helper ends only that helper. Without this check the test would go
  // on with an operation that was never finished.
  ASSERT_FALSE(HasFatalFailure());
  RunFor(7.1);
  EXPECT_EQ(Obj("ContinueBtn2").anchoredPosition(), eng::Vec2(-10, 7));
  EXPECT_EQ(world->store().GetInt("SelectLevel"), 0) << "written only when leaving";
  TapButton("ContinueBtn2");
  EXPECT_EQ(world->store().GetInt("SelectLevel"), 1);
  RunFor(1.1);
  EXPECT_EQ(world->sceneName(), "LoadingScene");
  EXPECT_EQ(game::LoadingScript::sceneName, "SelectionScene");
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace arm_test
