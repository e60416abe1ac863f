// The loading screen: 5 s of bar with a medium banner, hide requests from 90 %,
// then the scene named by the hand-over name (or the menu when there is none).
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/shell/LoadingScript.h"
#include "ShellTestSupport.h"

namespace {

using shell_test::FakeHandler;
using shell_test::ShellFixture;

// Drives the loading scene by itself and checks when it asks the ads for things and when it loads
// the next scene. Enter writes the static target name before it loads the scene, so the name is in
// place from the first frame. Track then runs on to a given time, after which the tests read the
// scene loads from loads and the ad calls, with their times, from the fake handler.
class LoadingTest : public ShellFixture {
 protected:
  void Enter(const std::string& target) {
    game::LoadingScript::sceneName = target;
    Load("LoadingScene");
  }
  float Fill() { return Obj("LoadingTop").Need<eng::Image>().fillAmount(); }
};

TEST_F(LoadingTest, FillsForFiveSecondsWithABannerThenLoadsTheTarget) {
  FakeHandler& ads = shell_test::AddFakeHandler(*world);
  Enter("SelectionScene");
  // Half a frame extra makes sure the frame at 2.5 s has run; half of five seconds then fills half
  // the bar.
  Track(2.5 + kFrame / 2);
  EXPECT_NEAR(Fill(), 0.5, 0.005);
  ASSERT_EQ(ads.Count("ShowMediumBanner:4"), 1) << "bottom-left, once, when the screen starts";
  EXPECT_LE(ads.Times("ShowMediumBanner:4")[0], kFrame);
  Track(4.5 - 2 * kFrame);
  EXPECT_EQ(ads.Count("HideMediumBannerEvent"), 0);
  Track(6);
  const std::vector<double> hides = ads.Times("HideMediumBannerEvent");
  ASSERT_FALSE(hides.empty());
  EXPECT_NEAR(hides.front(), 4.5, 1.5 * kFrame);
  // The last 10 % of 5 s is 0.5 s, about 30 frames at 60 a second, with one request in each.
  EXPECT_NEAR(static_cast<double>(hides.size()), 0.5 * 60, 2) << "one request every frame until the bar is full";
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads[0].scene, "SelectionScene");
  EXPECT_GT(loads[0].time, 5.0);
  EXPECT_LE(loads[0].time, 5.0 + 2 * kFrame);
  EXPECT_LT(hides.back(), loads[0].time);
  EXPECT_EQ(ads.Count("ShowMediumBanner:4"), 1);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(LoadingTest, WithoutAFacadeStillWaitsTheFullFiveSeconds) {
  Enter("MainMenu");
  Track(4.99);
  EXPECT_TRUE(loads.empty());
  Track(6);
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads[0].scene, "MainMenu");
  EXPECT_LE(loads[0].time, 5.0 + 2 * kFrame);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// A child must never be stuck on the loading screen.
class LoadingWithoutTargetTest : public LoadingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadingWithoutTargetTest, WritesOneErrorLineAndLoadsTheMenu) {
  Enter(GetParam());
  Track(6);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].scene, "MainMenu");
  EXPECT_LE(loads[0].time, 5.0 + 2 * kFrame);
  ASSERT_EQ(ErrorCount(), 1);
  EXPECT_NE(FirstError().find("MainMenu"), std::string::npos) << FirstError();
}

INSTANTIATE_TEST_SUITE_P(EmptyOrUnknown, LoadingWithoutTargetTest, ::testing::Values("", "NoSuchScene"));

TEST_F(LoadingTest, KeepsNoStateBetweenVisits) {
  Enter("SelectionScene");
  Track(6);
  Enter("MainMenu");
  Step();
  // A full bar in five seconds is 0.2 a second, so a single step from empty gives 0.2 * kDt;
  // anything left over from the first visit would show as more.
  EXPECT_FLOAT_EQ(Fill(), 0.2f * static_cast<float>(kDt)) << "a fresh bar on every visit";
  EXPECT_EQ(game::LoadingScript::sceneName, "MainMenu");
}

}  // namespace
