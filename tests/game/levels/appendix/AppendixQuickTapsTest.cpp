// A quick child on the appendix: taps and pick-ups that come before the tool
// bar has finished scrolling, and the stitching buttons once their seam is done.
// No hint may stay on screen for a step already done.
#include <gtest/gtest.h>

#include "AppendixPlay.h"

namespace appendix_test {
namespace {

using AppendixQuickTapsTest = AppendixPlay;

TEST_F(AppendixQuickTapsTest, TheBottleTappedDuringTheScrollLeavesNoHandPointingAtIt) {
  PlayUntil(kSpiritBottle);
  TapWhenReady("ToolBtn8");
  const double pick = Now();
  RunUntil(pick + 0.5 + kFrame);  // slid in; the bar scrolls until pick + 1
  Tap(Obj("SprintBtn"));
  ASSERT_LT(Now(), pick + 1 - kFrame);
  ASSERT_EQ(CountLog("A"), 1) << "the bottle opened";
  RunUntil(pick + 3);
  EXPECT_FALSE(Active("HandIndication2"));
  EXPECT_TRUE(ButtonOn("ToolBtn9")) << "the next tool still comes 1 s after the tap";
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AppendixQuickTapsTest, TheCottonTakenDuringTheScrollLeavesNoHintForIt) {
  PlayUntil(kPicker);
  TapWhenReady("ToolBtn9");
  const double pick = Now();
  RunUntil(pick + 0.5 + kFrame);  // the tray is in; the bar scrolls until pick + 1
  Obj("DragHint11").SetActive(true);  // a hint of this level still showing: the press must hide it
  // Straight onto the cotton, in a few frames: the picker's tip over it.
  eng::SceneObject& picker = Obj("Picker");
  const eng::Vec2 grip = CanvasOf(picker);
  const eng::Vec2 goal = CanvasOf(Obj("Cotton2")) - (CanvasOf(Obj("CollisionObjPicker")) - grip);
  PressAt(grip);
  for (int i = 1; i <= 6 && Active("Cotton2"); ++i) MoveTo(grip + (goal - grip) * (static_cast<float>(i) / 6));
  for (int i = 0; i < 10 && Active("Cotton2"); ++i) MoveTo(goal);
  ReleaseAt(goal);
  ASSERT_FALSE(Active("Cotton2"));
  ASSERT_LT(Now(), pick + 1 - kFrame) << "taken before the scroll ended";
  EXPECT_FALSE(Active("DragHint11"));
  RunUntil(pick + 2);
  EXPECT_FALSE(Active("DragHint9")) << "the hint to take the cotton";
  EXPECT_TRUE(Active("DragHint12")) << "the hint to the bottle";
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AppendixQuickTapsTest, EachStitchingButtonGoesWhenItsSeamIsDone) {
  PlayUntil(kFirstSpray);
  RunUntilTrue([&] { return ButtonOn("ToolBtn6"); });
  EXPECT_FALSE(Active("StitchingBtn1"));
  for (Stage s : {kFirstSpray, kClose, kSkinStitch}) Play(s);
  RunUntilTrue([&] { return ButtonOn("ToolBtn8"); });
  EXPECT_FALSE(Active("StitchingBtn1"));
  EXPECT_FALSE(Active("StitchingBtn2"));
}

}  // namespace
}  // namespace appendix_test
