// The arm tool bar: slide-in, scroll, then the arrival actions; the buttons'
// content positions; the guard against an index without a tool.
#include <gtest/gtest.h>

#include "ArmPlay.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"

namespace arm_test {
namespace {

using ToolBarTest = ArmPlay;

TEST_F(ToolBarTest, OnlyTheFirstButtonIsOpenAtTheStart) {
  EXPECT_TRUE(ButtonEnabled("ToolBtn0"));
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(ButtonEnabled("ToolBtn" + std::to_string(i))) << i;
  // Seven buttons, eight tools and nine hints: the lists differ in length, so an index valid for
  // one may lie outside another.
  EXPECT_EQ(Arm().AllToolBtnOption.Count(), 7);
  EXPECT_EQ(Arm().DragTool.Count(), 8);
  EXPECT_EQ(Arm().DragToolIndication.Count(), 9);
}

// Each scroll end brings the next tool's button to the middle of the view.
TEST_F(ToolBarTest, EachScrollEndCentresTheNextButton) {
  // The heights at which the content rests after tools 0 to 5. The steps between them are not
  // equal (220, then 230 three times, then 204), so each end is checked by itself.
  const float scrollEnds[] = {198, 418, 648, 878, 1108, 1312};
  for (int n = 0; n < 6; ++n) {
    // The content is placed directly instead of playing the stages, because this is a check of
    // layout alone.
    Obj("ToolsContent").SetAnchoredPosition({-23, scrollEnds[n]});
    EXPECT_NEAR(CanvasOf(Obj("ToolBtn" + std::to_string(n + 1))).y, 0, 0.01) << "after scroll " << n;
  }
  // The resting height at the start of the scene does the same for the first button.
  Obj("ToolsContent").SetAnchoredPosition({-23, -32});
  EXPECT_NEAR(CanvasOf(Obj("ToolBtn0")).y, 0, 0.01);
}

// The slide takes the first half second and the scroll the second. Hint, target circle and drag
// behaviour must wait for the scroll's end, so that the syringe cannot be grabbed while the bar is
// moving.
TEST_F(ToolBarTest, InjectionSlidesThenTheBarScrollsThenItIsReady) {
  PlayThrough(Stage::Tray);
  TapButton("ToolBtn2");
  const double press = Now();
  EXPECT_FALSE(Obj("SelectionIndication").activeSelf());
  EXPECT_EQ(CountOneShotsAt("ToolSelectionSound", press), 1);
  EXPECT_EQ(CountOneShotsAt("ThingComeSound", press), 1);
  EXPECT_EQ(Arm().IndexToolCount, 2);
  RunUntil(press + 0.5 - kJustBefore);
  EXPECT_NE(Obj("Injection").anchoredPosition(), eng::Vec2(660, -265));
  // Height 418 is left over from tool 1; this tool's scroll takes it to 648, the third entry of
  // the scroll ends.
  EXPECT_EQ(Obj("ToolsContent").anchoredPosition(), eng::Vec2(-23, 418));
  RunUntil(press + 0.5 + kJustAfter);
  EXPECT_EQ(Obj("Injection").anchoredPosition(), eng::Vec2(660, -265));
  EXPECT_NE(Obj("ToolsContent").anchoredPosition(), eng::Vec2(-23, 418)) << "the scroll follows the slide";
  RunUntil(press + 1 - kJustBefore);
  EXPECT_FALSE(Obj("CircleIndication").activeSelf());
  EXPECT_FALSE(Obj("DragHint3").activeSelf());
  EXPECT_FALSE(Draggable("Injection"));
  RunUntil(press + 1 + kJustAfter);
  EXPECT_EQ(Obj("ToolsContent").anchoredPosition(), eng::Vec2(-23, 648));
  EXPECT_TRUE(Obj("CircleIndication").activeSelf());
  EXPECT_TRUE(Obj("DragHint3").activeSelf());
  EXPECT_TRUE(Draggable("Injection"));
  EXPECT_FALSE(ButtonEnabled("ToolBtn2"));
}

TEST_F(ToolBarTest, ATouchedToolHidesEveryDragHintAndAStrayDropSnapsBack) {
  PlayThrough(Stage::Tray);
  TapButton("ToolBtn2");
  ASSERT_GE(StepUntil([&] { return Draggable("Injection"); }), 0);
  // By now most hints would be off anyway; switching on all nine makes it visible that the touch
  // hides the whole list and not just the current tool's hint.
  for (int i = 0; i < 9; ++i) Arm().DragToolIndication[i]->SetActive(true);
  const eng::Vec2 start = CanvasOf(Obj("Injection"));
  DragTo(start, {-500, -420});  // below the arm, where nothing reacts
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(Arm().DragToolIndication[i]->activeSelf()) << i;
  EXPECT_EQ(Obj("Injection").anchoredPosition(), eng::Vec2(660, -265)) << "back where it was made draggable";
}

// Later scratches must stay without an area, or a towel passing over them could start cooling them
// out of turn.
TEST_F(ToolBarTest, TheColdTowelOpensOnlyTheFirstSkinScratch) {
  PlayThrough(Stage::Stitching);
  TapButton("ToolBtn4");
  ASSERT_GE(StepUntil([&] { return Draggable("ColdTowel"); }), 0);
  ASSERT_TRUE(HasArea("SkinScratch1"));
  EXPECT_EQ(Obj("SkinScratch1").Need<eng::BoxTrigger>().size, eng::Vec2(100, 100));
  EXPECT_FALSE(HasArea("SkinScratch2"));
  EXPECT_FALSE(HasArea("SkinScratch3"));
  EXPECT_TRUE(Obj("TowelHint1").activeSelf());
  EXPECT_FALSE(Obj("TowelHint2").activeSelf());
}

TEST_F(ToolBarTest, TheBandageArrivesWithoutAScroll) {
  PlayThrough(Stage::Rubbing);
  // Kept for comparison, since the content must stay wherever the previous tool's scroll left it.
  const eng::Vec2 content = Obj("ToolsContent").anchoredPosition();
  TapButton("ToolBtn6");
  const double press = Now();
  RunUntil(press + 0.5 - kJustBefore);
  EXPECT_FALSE(Obj("Bandage1").activeSelf());
  RunUntil(press + 0.5 + kJustAfter);
  // Both bandages appear together with the first roll, half a second after the press, which is
  // when other tools would begin their scroll.
  EXPECT_TRUE(Obj("Bandage1").activeSelf());
  EXPECT_TRUE(Obj("Bandage2").activeSelf());
  EXPECT_TRUE(Obj("DragHint7").activeSelf());
  EXPECT_TRUE(Draggable("BandageRoll1"));
  EXPECT_EQ(Obj("ToolsContent").anchoredPosition(), content);
  RunFor(0.5);
  // One second after the press the blue bar has reached its final place.
  EXPECT_EQ(Obj("BlueBar").anchoredPosition(), eng::Vec2(39, 928));
}

// An index past the tools: with a button it plays, hides and logs "No Need";
// past the buttons the call ends where it disables the button.
TEST_F(ToolBarTest, AnIndexWithoutAToolMovesNothing) {
  // The intro's panel must have finished leaving, since the test later expects that no tween at
  // all is running.
  PlayIntro();
  auto extra = Arm().AllToolBtnOption.at(0);
  Arm().AllToolBtnOption.push_back(extra);  // an eighth button, bound to nothing
  // Counted beforehand, so that the sound played for index 7 shows up as exactly one more.
  const size_t arrivals = OneShots("ThingComeSound").size();
  Arm().ToolMethod(7);
  EXPECT_EQ(CountLog("No Need"), 1);
  EXPECT_EQ(OneShots("ThingComeSound").size(), arrivals + 1);
  EXPECT_EQ(world->tweens().Active(), 0u) << "nothing slides in";
  // The index is stored even though there is no tool for it.
  EXPECT_EQ(Arm().IndexToolCount, 7);
  // Clears the entry from index 7, so that the last check sees only what the call with 9 logs.
  eng::Log::ClearCapture();
  // With the extra button the list holds indices 0 to 7, so 9 is out of range and the lookup
  // throws before anything is logged.
  EXPECT_THROW(Arm().ToolMethod(9), eng::IndexOutOfRange);
  EXPECT_EQ(CountLog("No Need"), 0);
}

}  // namespace
}  // namespace arm_test
