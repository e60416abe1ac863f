// The level selection: the opening page change by "SelectLevel", paging with
// its limits at pages 0 and 5, the level buttons and the settings button.
#include <gtest/gtest.h>

#include "game/shell/LoadingScript.h"
#include "game/shell/SelectionScript.h"
#include "ShellTestSupport.h"

namespace {

using shell_test::ShellFixture;

// Opens the selection scene with a chosen SelectLevel and checks which page shows, which buttons
// work and where a level leads. Open must write the stored value before it loads the scene,
// because the opening page change depends on it. PageTo then walks right with taps on the arrow,
// and the tests read the result from Count, page activity, alpha, log lines and sounds. The level
// tests go on to the loading screen, using the recorded loads and the static target name.
class SelectionTest : public ShellFixture {
 protected:
  game::SelectionScript& Selection() { return Obj("SelectionController").Need<game::SelectionScript>(); }
  static std::string Page(int i) { return "SectionBtn" + std::to_string(i); }
  static std::string PagePicture(int i) { return "SectionPic" + std::to_string(i); }
  bool Shown(int i) const { return Obj(Page(i)).activeSelf(); }
  int ShownCount() const {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += Shown(i) ? 1 : 0;
    return n;
  }
  // A page is seen when it is active and both its images are opaque.
  bool Seen(int i) const { return Shown(i) && Alpha(Page(i)) > 0.999f && Alpha(PagePicture(i)) > 0.999f; }
  void Open(int selectLevel) {
    world->store().SetInt("SelectLevel", selectLevel);
    Load("SelectionScene");
  }
  // Pages to the right; a target at or below Count does nothing. The 0.6 s after each tap outlasts
  // the half-second fade, so the next tap meets a settled page.
  void PageTo(int target) {
    while (Selection().Count < target) {
      Tap(Obj("RightArrow"));
      RunFor(0.6);
    }
  }
  int Clicks() const { return static_cast<int>(OneShots("buttonClick").size()); }
};

TEST_F(SelectionTest, FirstStartShowsPageZeroUsableAtOnce) {
  Open(0);
  Step();
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(ButtonEnabled(Page(0)));
  EXPECT_EQ(ShownCount(), 1);
  EXPECT_EQ(CountLog("Counter Value:0"), 1);
  EXPECT_FALSE(Interactable("LeftArrow"));
  EXPECT_TRUE(Interactable("RightArrow"));
  RunUntil(0.5 + kFrame);
  EXPECT_TRUE(Seen(0));
  EXPECT_EQ(Selection().Count, 0);
}

TEST_F(SelectionTest, AfterTheArmPageZeroFadesOutThenPageOneFadesIn) {
  Open(1);
  Step();
  EXPECT_TRUE(Interactable("LeftArrow")) << "from the first frame";
  EXPECT_FALSE(ButtonEnabled(Page(0)));
  EXPECT_EQ(Selection().Count, 0);
  RunUntil(0.25);
  EXPECT_TRUE(Shown(0));
  // Half way through a half-second fade; the tolerance of 0.05 allows for a frame either way,
  // which is about 0.033 of alpha.
  EXPECT_NEAR(Alpha(Page(0)), 0.5, 0.05);
  EXPECT_NEAR(Alpha(PagePicture(0)), 0.5, 0.05);
  RunUntil(0.5 - kFrame);
  EXPECT_EQ(Selection().Count, 0) << "keeps its scene value until the fade has ended";
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(i) && ButtonEnabled(Page(i))) << "no page usable during the fade";
  RunUntil(0.5 + kFrame);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(ButtonEnabled(Page(1)));
  EXPECT_EQ(Selection().Count, 1);
  RunUntil(1.0 + kFrame);
  EXPECT_TRUE(Seen(1));
  // This opening changes the page without the counter line that Open(0) and the arrows write.
  EXPECT_EQ(CountLog("Counter Value:0") + CountLog("Counter Value:1"), 0);
}

TEST_F(SelectionTest, AfterTheAppendixPageOneShowsAtOnceThenPageTwoFadesIn) {
  Open(2);
  Step();
  EXPECT_TRUE(Interactable("LeftArrow"));
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(ButtonEnabled(Page(1)));
  // One frame takes about 0.033 off a half-second fade, leaving 0.967, so 0.95 tells a fade just
  // begun from one under way.
  EXPECT_GT(Alpha(Page(1)), 0.95f) << "visible at once, then fading";
  RunUntil(0.5 + kFrame);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));
  EXPECT_TRUE(ButtonEnabled(Page(2)));
  EXPECT_EQ(Selection().Count, 2);
  // Page two has 0.2 s to fade in here, while page one in the test before has 0.5 s.
  RunUntil(0.7 + kFrame);
  EXPECT_TRUE(Seen(2));
  EXPECT_EQ(ShownCount(), 1);
}

TEST_F(SelectionTest, AnyOtherStoredValueLeavesTheSceneAsItWasSet) {
  // 7 stands for a value other than 0, 1 and 2: page 0 still shows, but without the counter line
  // that a stored 0 writes.
  Open(7);
  RunFor(1);
  EXPECT_TRUE(Seen(0));
  EXPECT_TRUE(ButtonEnabled(Page(0)));
  EXPECT_EQ(ShownCount(), 1);
  EXPECT_EQ(Selection().Count, 0);
  EXPECT_FALSE(Interactable("LeftArrow"));
  EXPECT_EQ(CountLog("Counter Value:0"), 0);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(SelectionTest, PagingRunsFromZeroToFiveAndNoFurther) {
  Open(0);
  RunFor(0.6);
  for (int page = 1; page <= 5; ++page) {
    Tap(Obj("RightArrow"));
    EXPECT_EQ(Selection().Count, page);
    EXPECT_EQ(CountLog("Counter Value:" + std::to_string(page)), 1);
    EXPECT_TRUE(Interactable("LeftArrow"));
    EXPECT_EQ(Interactable("RightArrow"), page < 5) << page;
    RunFor(0.5 + kFrame);
    EXPECT_TRUE(Seen(page)) << page;
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(ButtonEnabled(Page(page)));
  }
  const int clicks = Clicks();
  // Called directly because the right arrow is not interactable on page 5. The click still sounds,
  // but Count and the log stay as they were.
  Selection().nextBtn();  // as if a press still reached it at page 5
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(Selection().Count, 5);
  EXPECT_EQ(CountLog("Counter Value:6"), 0);
  EXPECT_TRUE(Shown(5));

  for (int page = 4; page >= 0; --page) {
    Tap(Obj("LeftArrow"));
    EXPECT_EQ(Selection().Count, page);
    EXPECT_TRUE(Interactable("RightArrow"));
    EXPECT_EQ(Interactable("LeftArrow"), page > 0) << page;
    RunFor(0.5 + kFrame);
    EXPECT_TRUE(Seen(page)) << page;
    EXPECT_EQ(ShownCount(), 1);
  }
  // Once when the scene opened with 0 and once on paging back to it.
  EXPECT_EQ(CountLog("Counter Value:0"), 2);
  const int before = Clicks();
  Selection().backBtn();
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_EQ(Selection().Count, 0);
  EXPECT_EQ(CountLog("Counter Value:-1"), 0);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(SelectionTest, TheSoonPagesCannotBeEntered) {
  Open(0);
  RunFor(0.6);
  for (int page = 3; page <= 5; ++page) {
    PageTo(page);
    // Counted after PageTo, so the arrow clicks are already in. The wait of 1.2 s is longer than
    // the second a level button takes to load, so a late load would show too.
    const size_t sounds = world->audio().Captured().size();
    Tap(Obj(Page(page)));
    RunFor(1.2);
    EXPECT_EQ(world->audio().Captured().size(), sounds) << page << ": not even a click";
    EXPECT_EQ(world->sceneName(), "SelectionScene");
  }
}

struct LevelCase {
  int page;
  const char* scene;
};

class SelectionLevelTest : public SelectionTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SelectionLevelTest, TheLevelButtonGoesThroughTheLoadingScreenASecondLater) {
  Open(0);
  RunFor(0.6);
  PageTo(GetParam().page);
  game::LoadingScript::sceneName.clear();
  Tap(Obj(Page(GetParam().page)));
  const double press = Now();
  ASSERT_EQ(OneShots("BtnSound").size(), 1u);
  Track(press + 1 - 2 * kFrame);
  EXPECT_TRUE(loads.empty());
  Track(press + 6.5);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].scene, "LoadingScene");
  EXPECT_NEAR(loads[0].time, press + 1, kFrame);
  EXPECT_EQ(loads[1].scene, GetParam().scene);
  EXPECT_NEAR(loads[1].time, press + 6, 2 * kFrame);
}

TEST_P(SelectionLevelTest, TwoPressesWithinTheSecondLeadToTheSameTarget) {
  Open(0);
  RunFor(0.6);
  PageTo(GetParam().page);
  Tap(Obj(Page(GetParam().page)));
  const double first = Now();
  RunFor(0.4);
  Tap(Obj(Page(GetParam().page)));
  EXPECT_EQ(OneShots("BtnSound").size(), 2u);
  // A load from the second press would fall near first + 1.4, inside the tracked time.
  Track(first + 1.5);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0].time, first + 1, kFrame);
  EXPECT_EQ(game::LoadingScript::sceneName, GetParam().scene);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// The play badge under each card starts its level like the card does, also where
// it stands out below the card: one press, one load.
TEST_P(SelectionLevelTest, ThePlayBadgeUnderTheCardStartsTheLevel) {
  Open(0);
  RunFor(0.6);
  PageTo(GetParam().page);
  // The name is static and outlives a scene or a test, so it is cleared to make sure the value
  // checked at the end comes from these taps.
  game::LoadingScript::sceneName.clear();
  // Points of the badge, all within the second before the first press loads.
  for (const eng::Vec2 at : {eng::Vec2{0, -350}, eng::Vec2{0, -400}, eng::Vec2{-120, -380}}) {
    // Exactly one more sound per tap shows that the card and the badge do not both answer it.
    const size_t before = OneShots("BtnSound").size();
    TapAt(at);
    EXPECT_EQ(OneShots("BtnSound").size(), before + 1) << at.x << ", " << at.y;
    RunFor(0.2);
  }
  // Ends about 1.6 s after the first tap: past its load at one second, yet before the loading
  // screen has run its five.
  Track(Now() + 1);
  EXPECT_EQ(game::LoadingScript::sceneName, GetParam().scene);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectionLevelTest,
                         ::testing::Values(LevelCase{0, "HandScene"}, LevelCase{1, "ArmScene"},
                                           LevelCase{2, "AppendexScene"}));

TEST_F(SelectionTest, TheSettingsButtonShowsThePanel) {
  Open(0);
  Step();
  EXPECT_FALSE(Obj("SettinngPanel").activeSelf());
  Tap(Obj("SettingsBtn"));
  EXPECT_TRUE(Obj("SettinngPanel").activeSelf());
  EXPECT_EQ(Clicks(), 1);
}

}  // namespace
