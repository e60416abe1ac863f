// A quick child on the arm: the spirit bottle tapped after its slide but
// before the tool bar has finished scrolling. The hand pointing at the bottle
// must not come back for a bottle already opened.
#include <gtest/gtest.h>

#include "ArmPlay.h"

namespace arm_test {
namespace {

using ArmQuickTapsTest = ArmPlay;

TEST_F(ArmQuickTapsTest, TheBottleTappedDuringTheScrollLeavesNoHandPointingAtIt) {
  PlayIntro();
  TapButton("ToolBtn0");
  const double pick = Now();
  RunUntil(pick + 0.5 + kJustAfter);  // slid in; the bar scrolls until pick + 1
  ASSERT_TRUE(Obj("SprintBtn").activeInHierarchy());
  Tap(Obj("SprintBtn"));
  ASSERT_LT(Now(), pick + 1 - kJustBefore);
  EXPECT_EQ(CountLog("A"), 1) << "the bottle opened";
  RunUntil(pick + 3);
  EXPECT_FALSE(Obj("HandIndication1").activeSelf());
  EXPECT_TRUE(ButtonEnabled("ToolBtn1")) << "the next tool still comes 1 s after the tap";
  EXPECT_FALSE(ButtonEnabled("ToolBtn0"));
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace arm_test
