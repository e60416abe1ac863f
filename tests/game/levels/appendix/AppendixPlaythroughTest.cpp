// The appendix operation played by pointer events only, from the intro to the
// completion cutscene, with its timelines checked at the right frames.
#include <gtest/gtest.h>

#include <vector>

#include "AppendixPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"

namespace appendix_test {

namespace {

// The timing tests in this group play up to a stage, play that stage, take reactedAt as time zero
// and then step to the next button. Seconds spent on the drag itself therefore never enter the
// measured delay.
class AppendixPlaythrough : public AppendixPlay {};

TEST_F(AppendixPlaythrough, PlaysFromTheIntroToTheCompletionCutsceneAndLeaves) {
  // PlayUntil stops before its argument, so kStageCount, one past kBandage, plays every stage
  // including the bandage.
  PlayUntil(kStageCount);
  // The bandage contact starts the completion at once.
  EXPECT_FALSE(Active("BandageTool"));
  EXPECT_TRUE(Obj("ArmBandage1").Need<eng::Image>().enabled());
  EXPECT_EQ(CountLog("Done"), 2) << "the creams, then the bandage";
  // The extra frame lets a one-second move reach its exact end value, since the position below is
  // compared without a tolerance.
  RunFor(1.0 + kFrame);
  EXPECT_EQ(Obj("CutSceneObj2").anchoredPosition(), eng::Vec2(0, 0));
  TapWhenReady("ContinueBtn2");
  // The store is read before any further frame is run, so the level number must be written by the
  // press itself and not by the scene change that follows.
  EXPECT_EQ(world->store().GetInt("SelectLevel"), 2);
  RunFor(1.0 + kFrame);
  EXPECT_EQ(world->sceneName(), "LoadingScene");
  EXPECT_EQ(ErrorCount(), 0) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_F(AppendixPlaythrough, MarkingTakesThreeAndAHalfSecondsAndTheFirstCutFive) {
  PlayUntil(kPen);
  Play(kPen);
  const double pen = reactedAt;
  // reactedAt starts at -1 and only some stages set it. Without a real contact time the
  // differences below would mean nothing, so the test ends here.
  ASSERT_GT(pen, 0);
  EXPECT_FALSE(Tool(0).Get<game::DragScript>()) << "the zone took the pen";
  const double next = RunUntilTrue([&] { return ButtonOn("ToolBtn1"); });
  EXPECT_NEAR(next - pen, 3.5, kFrame);
  EXPECT_EQ(Obj("WhitelineDraw").Need<eng::Image>().fillAmount(), 1.0f);
  EXPECT_EQ(Tool(0).anchoredPosition(), eng::Vec2(1660, -265));
  EXPECT_TRUE(Active("SelectionIndication"));

  Play(kFirstCut);
  const double cut = reactedAt;
  ASSERT_GT(cut, 0);
  // The line's disappearance serves as the event, so the tool's position is read in that very
  // frame. A fixed wait could miss a tool that is still short of the end of the cut.
  RunUntilTrue([&] { return !Active("WhitelineDraw"); });
  EXPECT_EQ(Tool(1).anchoredPosition(), eng::Vec2(383, 258)) << "the line goes when the tool reaches the end";
  const double after = RunUntilTrue([&] { return ButtonOn("ToolBtn2"); });
  EXPECT_NEAR(after - cut, 5.0, kFrame);
  EXPECT_EQ(Obj("AppendexCutPicture").Need<eng::Image>().fillAmount(), 1.0f);
}

TEST_F(AppendixPlaythrough, TheOpeningButtonWorksThreeAndAHalfSecondsAfterTheLastSmear) {
  PlayUntil(kWipe);
  Play(kWipe);
  const double lastSmear = reactedAt;
  ASSERT_GT(lastSmear, 0);
  // Two frames before the deadline the button must still be off, then the loop finds the first
  // frame with it on. With the last smear at 20 s, that means off at about 23.47 and on within a
  // frame of 23.5.
  RunUntil(lastSmear + 3.5 - 2 * kFrame);
  EXPECT_FALSE(ButtonOn("AppendexAppendexCuttingBtn"));
  const double open = RunUntilTrue([&] { return ButtonOn("AppendexAppendexCuttingBtn"); });
  EXPECT_NEAR(open - lastSmear, 3.5, kFrame);
  EXPECT_TRUE(Active("HandIndication1"));
  EXPECT_EQ(Obj("Holder1").anchoredPosition(), eng::Vec2(-128, 226));
  EXPECT_EQ(Obj("Holder2").anchoredPosition(), eng::Vec2(123, -204));
  EXPECT_EQ(Obj("Tray").anchoredPosition(), eng::Vec2(1660, -265));
}

TEST_F(AppendixPlaythrough, ThreePressesOpenAndAFourthDoesNothingUntilTheFirstSprayHasEnded) {
  PlayUntil(kOpen);
  Play(kOpen);
  EXPECT_EQ(Level().openStage(), 2);
  EXPECT_TRUE(Active("AppendexCut4"));
  EXPECT_FALSE(Active("AppendexCut3"));
  EXPECT_EQ(Obj("Holder1").localPosition, eng::Vec3(-525, 486, 0));
  EXPECT_TRUE(ButtonOn("ToolBtn3"));
  EXPECT_FALSE(Active("HandIndication1"));

  auto fourthPressChangesNothing = [&] {
    // Earlier presses have already left clicks in the log, so only the difference across this tap
    // counts. Stage and picture are checked as well, because a silent press could still move the
    // incision on.
    const size_t clicks = OneShots("buttonClick").size();
    Tap(Obj("AppendexAppendexCuttingBtn"));
    EXPECT_EQ(OneShots("buttonClick").size(), clicks) << "at " << Now();
    EXPECT_EQ(Level().openStage(), 2);
    EXPECT_TRUE(Active("AppendexCut4"));
  };
  fourthPressChangesNothing();
  // The check is repeated after each stage, since any one of them could switch the opening button
  // back on too early.
  for (Stage s : {kScissors, kSecondCut, kInnerStitch}) {
    Play(s);
    fourthPressChangesNothing();
  }
  Play(kFirstSpray);
  const double spray = reactedAt;
  // With the contact at 100 s the tap starts at about 104.83 and ends at about 104.87, just inside
  // the time when the button must still be dead. It comes on at 104.9.
  RunUntil(spray + 4.9 - 4 * kFrame);  // the press and release take two frames
  fourthPressChangesNothing();
  const double open = RunUntilTrue([&] { return ButtonOn("AppendexAppendexCuttingBtn"); });
  EXPECT_NEAR(open - spray, 4.4 + 0.5, kFrame);
  EXPECT_EQ(Level().openStage(), 3) << "the next presses close the incision";
}

TEST_F(AppendixPlaythrough, TheLastClosingPressLeavesNoIncisionPicture) {
  PlayUntil(kClose);
  Play(kClose);
  // All five pictures are checked, not just the last one shown, because each press swaps one for
  // another and a missed swap would leave an older one visible.
  for (const char* picture : {"AppendexCutPicture", "AppendexCut1", "AppendexCut2", "AppendexCut3", "AppendexCut4"})
    EXPECT_FALSE(Active(picture)) << picture;
  EXPECT_TRUE(Active("StitchingObj2"));
  EXPECT_EQ(CountLog("IN"), 1);
  EXPECT_TRUE(ButtonOn("ToolBtn7"));
  EXPECT_FALSE(ButtonOn("AppendexAppendexCuttingBtn"));
  RunFor(1.0 + kFrame);
  // The holders leave sideways: their heights, 226 and -204, are those they had when they slid in
  // after the wiping, and only x changes.
  EXPECT_EQ(Obj("Holder1").anchoredPosition(), eng::Vec2(2128, 226));
  EXPECT_EQ(Obj("Holder2").anchoredPosition(), eng::Vec2(2123, -204));
}

// The two sprays: the same four cycles with their own rhythm.
struct SprayCase {
  Stage stage;
  const char* next;           // what the end of the spray makes usable
  // The next button follows this step by another 0.5 s, so the first spray takes 4.4 + 0.5 = 4.9 s
  // in all and the second 5.0 + 0.5 = 5.5 s.
  double toDelayedStep;       // from the zone contact to the delayed step
  std::vector<double> sprays; // SapraySound, from the contact
  bool completionSound;       // TaskCompleteSound at the end
};

class SprayRhythm : public AppendixPlay, public ::testing::WithParamInterface<SprayCase> {};

TEST_P(SprayRhythm, SpraysFourTimesAndEndsAfterItsDelayedStep) {
  const SprayCase& c = GetParam();
  PlayUntil(c.stage);
  // The log covers the whole run. By the second spray it already holds the sounds of the first, so
  // the new ones start at index `before`.
  const size_t before = OneShots("SapraySound").size();
  Play(c.stage);
  const double contact = reactedAt;
  ASSERT_GT(contact, 0);
  // Counted only after the contact, so a completion sound from an earlier stage, or from the
  // contact itself, is not taken for the one at the end.
  const size_t completions = OneShots("TaskCompleteSound").size();
  const double ready = RunUntilTrue([&] { return ButtonOn(c.next); });
  EXPECT_NEAR(ready - contact, c.toDelayedStep + 0.5, kFrame);
  const std::vector<double> all = OneShots("SapraySound");
  // A fatal check, because the loop below indexes `all` by the expected number of sounds and would
  // run past its end if some were absent.
  ASSERT_EQ(all.size() - before, c.sprays.size());
  for (size_t i = 0; i < c.sprays.size(); ++i) EXPECT_NEAR(all[before + i] - contact, c.sprays[i], kFrame) << i;
  EXPECT_EQ(OneShots("TaskCompleteSound").size() - completions, c.completionSound ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Appendix, SprayRhythm,
                         ::testing::Values(SprayCase{kFirstSpray, "AppendexAppendexCuttingBtn", 4.4,
                                                     {0, 1.2, 2.3, 3.5}, true},
                                           SprayCase{kSecondSpray, "ToolBtn11", 5.0,
                                                     {0, 1.9, 3.0, 4.1}, false}));

}  // namespace

}  // namespace appendix_test
