// Tools 2 and 3: the injection and its animation, then the stitching, one
// stitch per tap.
#include <gtest/gtest.h>

#include "ArmPlay.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace arm_test {
namespace {

using InjectionAndStitchingTest = ArmPlay;

TEST_F(InjectionAndStitchingTest, ToolThreeOpensHalfASecondAfterTheInjectionIsDone) {
  PlayThrough(Stage::Tray);
  TapButton("ToolBtn2");
  ASSERT_GE(StepUntil([&] { return Draggable("Injection"); }), 0);
  const double touch = DragUntilReacted("Injection", "Injection", "CircleIndication");
  ASSERT_GE(touch, 0);
  // The match is to the very frame: DragOnto returns the time at which its condition first held,
  // and the sound must have been logged at that same time.
  EXPECT_EQ(CountOneShotsAt("injectionSound", touch), 1);
  EXPECT_FALSE(Obj("CircleIndication").activeSelf());
  EXPECT_FALSE(Draggable("Injection"));
  auto& animator = Obj("Injection").Need<eng::Animator>();
  RunUntil(touch + 0.5 - kJustBefore);
  EXPECT_FALSE(animator.enabled());
  RunUntil(touch + 0.5 + kJustAfter);
  EXPECT_EQ(Obj("Injection").anchoredPosition(), eng::Vec2(204, -92));
  EXPECT_TRUE(animator.enabled()) << "the injection plays once it is in place";

  // Emptying the tray has already played this clip, so the wait looks for the list to grow rather
  // than for it to be non-empty.
  const size_t doneBefore = OneShots("TaskCompleteSound").size();
  const double done = StepUntil([&] { return OneShots("TaskCompleteSound").size() > doneBefore; });
  ASSERT_GE(done, 0) << "no Injection_Work_Done";
  EXPECT_TRUE(animator.finished()) << "the event stands at the clip's end";
  EXPECT_EQ(Obj("Plunger").localPosition.x, 0) << "pushed home";
  // Tapping tool 3 before the injection has gone does nothing.
  RunUntil(done + 0.2);
  const size_t picks = OneShots("ToolSelectionSound").size();
  // A plain Tap, because TapButton would wait for the button to become clickable and so could not
  // show that an early tap is ignored.
  Tap(Obj("ToolBtn3"));
  EXPECT_EQ(OneShots("ToolSelectionSound").size(), picks);
  RunUntil(done + 0.5 - kJustBefore);
  EXPECT_FALSE(ButtonEnabled("ToolBtn3"));
  EXPECT_FALSE(Obj("SelectionIndication").activeSelf());
  RunUntil(done + 0.5 + kJustAfter);
  EXPECT_EQ(Obj("Injection").anchoredPosition(), eng::Vec2(1660, -265));
  EXPECT_TRUE(ButtonEnabled("ToolBtn3"));
  EXPECT_TRUE(Obj("SelectionIndication").activeSelf());
  TapButton("ToolBtn3");
  EXPECT_EQ(OneShots("ToolSelectionSound").size(), picks + 1);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// Each stitch: the tap runs the animation, its pause event holds it in that
// frame and hands the button back; after the fourth, tool 4 opens.
TEST_F(InjectionAndStitchingTest, OneStitchPerTap) {
  PlayThrough(Stage::Injection);
  TapButton("ToolBtn3");
  ASSERT_GE(StepUntil([&] { return Draggable("Stitcher"); }), 0);
  ASSERT_GE(DragUntilReacted("Stitcher", "Stitcher", "CircleIndication2"), 0);
  auto& animator = Obj("StitchingObj").Need<eng::Animator>();
  auto& button = Obj("StitchingBtn").Need<eng::Button>();
  EXPECT_FALSE(Obj("Stitcher").activeSelf());
  EXPECT_TRUE(animator.enabled());
  // Enabled with speed 0 means the clip is loaded but frozen at time 0 until a tap lets it run.
  EXPECT_EQ(animator.speed, 0);
  EXPECT_TRUE(Obj("StitchingBtn").activeSelf());
  EXPECT_TRUE(Obj("HandIndication2").activeSelf());
  RunFor(1);
  EXPECT_EQ(animator.time(), 0) << "nothing moves before the first tap";

  // The fourth stitch is left out of the loop because it ends differently: tool 4 opens and the
  // button goes away instead of being handed back.
  for (int stitch = 1; stitch <= 3; ++stitch) {
    TapButton("StitchingBtn");
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(Obj("HandIndication2").activeSelf());
    // The tap has just disabled the button, so this wait cannot succeed at once; it ends in the
    // frame where the pause event enables it again.
    const double held = StepUntil([&] { return button.enabled(); }, 5);
    ASSERT_GE(held, 0) << "stitch " << stitch;
    EXPECT_EQ(animator.speed, 0);
    // The pause events stand 0.5 s apart on the clip, so the three holds come at 0.5, 1.0 and 1.5.
    EXPECT_FLOAT_EQ(animator.time(), 0.5f * static_cast<float>(stitch)) << "held at the event's frame";
    EXPECT_EQ(CountOneShotsAt("StitchingSound", held), 1);
    EXPECT_TRUE(Obj("Stitch" + std::to_string(stitch)).activeSelf());
    EXPECT_FALSE(Obj("Stitch" + std::to_string(stitch + 1)).activeSelf());
    // Half a second is as long as one stitch, so a clip that was still running would have reached
    // the next event by now.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(animator.time(), 0.5f * static_cast<float>(stitch)) << "still held";
  }
  EXPECT_FALSE(ButtonEnabled("ToolBtn4"));
  TapButton("StitchingBtn");
  const double done = StepUntil([&] { return ButtonEnabled("ToolBtn4"); }, 5);
  ASSERT_GE(done, 0);
  EXPECT_EQ(CountOneShotsAt("TaskCompleteSound", done), 1);
  EXPECT_TRUE(Obj("SelectionIndication").activeSelf());
  EXPECT_TRUE(Obj("Stitch4").activeSelf());
  EXPECT_FALSE(Obj("StitchingBtn").activeSelf()) << "the button goes with the last stitch";
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace arm_test
