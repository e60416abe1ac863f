// The main menu: banners, the ambulance driving in, play through the loading
// screen, the exit panel and quitting, the settings panel.
#include <gtest/gtest.h>

#include "game/shell/LoadingScript.h"
#include "game/shell/MainMenuCode.h"
#include "ShellTestSupport.h"

namespace {

using shell_test::FakeHandler;
using shell_test::ShellFixture;

// Plays the main menu and checks what follows from each press. Most tests tap a button in the
// scene, while Menu calls the controller directly, for instance to close a panel that is already
// closed. Results are read from the one-shot sounds, the panels' active state, the recorded scene
// loads and the static name handed to the loading screen.
class MainMenuTest : public ShellFixture {
 protected:
  game::MainMenuCode& Menu() { return Obj("MenuController").Need<game::MainMenuCode>(); }
  int Clicks() const { return static_cast<int>(OneShots("buttonClick").size()); }
};

TEST_F(MainMenuTest, AsksForBothSmallBannersWhenItStarts) {
  FakeHandler& ads = shell_test::AddFakeHandler(*world);
  Load("MainMenu");
  Step();
  ASSERT_EQ(ads.calls.size(), 2u);
  EXPECT_EQ(ads.calls[0].what, "Show_SmallBanner1");
  EXPECT_EQ(ads.calls[1].what, "Show_SmallBanner2");
  RunFor(3);
  EXPECT_EQ(ads.calls.size(), 2u) << "never hidden, never asked again";
}

TEST_F(MainMenuTest, TheAmbulanceWaitsASecondThenDrivesInWithAnOvershoot) {
  Load("MainMenu");
  eng::SceneObject& ambulance = Obj("Ambeluance");
  const eng::Vec2 start = ambulance.anchoredPosition();
  ASSERT_LT(start.x, -960) << "starts off screen";
  // One frame short of the second of waiting, so the position must still be exactly the start.
  RunUntil(1.0 - kFrame);
  EXPECT_EQ(ambulance.anchoredPosition(), start);
  float furthest = start.x;
  // The overshoot is gone again by the end of the move, so the furthest x is kept at each step.
  // The end point is 81, and 91 has to be passed on the way.
  while (Now() < 1.5 + kFrame) {
    Step();
    furthest = std::max(furthest, ambulance.anchoredPosition().x);
  }
  EXPECT_GT(furthest, 81 + 10) << "out-back goes past the end point";
  EXPECT_EQ(ambulance.anchoredPosition(), eng::Vec2(81, -60));
}

TEST_F(MainMenuTest, PlayLeadsThroughTheLoadingScreenToTheSelection) {
  Load("MainMenu");
  RunFor(0.5);
  Tap(Obj("PlayBtn"));
  const double press = Now();
  ASSERT_EQ(OneShots("PlayBtnSound").size(), 1u);
  // One second from the press to the loading screen and five seconds of bar put the second load at
  // press + 6, so press + 7 takes in both.
  Track(press + 7);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].scene, "LoadingScene");
  EXPECT_NEAR(loads[0].time, press + 1, kFrame);
  EXPECT_EQ(game::LoadingScript::sceneName, "SelectionScene");
  EXPECT_EQ(loads[1].scene, "SelectionScene");
  EXPECT_NEAR(loads[1].time, press + 6, 2 * kFrame);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(MainMenuTest, PlayStaysUsableDuringTheWaitAndEveryPressGoesTheSameWay) {
  Load("MainMenu");
  RunFor(0.5);
  Tap(Obj("PlayBtn"));
  const double first = Now();
  RunFor(0.3);
  Tap(Obj("PlayBtn"));
  EXPECT_EQ(OneShots("PlayBtnSound").size(), 2u);
  // The second press came about 0.3 s after the first, so a load of its own would fall near first
  // + 1.3; tracking to first + 1.5 covers that moment and still finds one.
  Track(first + 1.5);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0].time, first + 1, kFrame);
  EXPECT_EQ(game::LoadingScript::sceneName, "SelectionScene");
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(MainMenuTest, TwoPressesInOneFrameRequestTwoLoadsOfTheSameScreen) {
  Load("MainMenu");
  RunFor(0.5);
  const eng::Vec2 at = CanvasOf(Obj("PlayBtn"));
  // Both taps are queued before the one Step, so they are handled in the same frame.
  for (int i = 0; i < 2; ++i) {
    world->QueuePointer({eng::PointerAction::Down, world->screen().ToScreen(at)});
    world->QueuePointer({eng::PointerAction::Up, world->screen().ToScreen(at)});
  }
  Step();
  const double press = Now();
  EXPECT_EQ(OneShots("PlayBtnSound").size(), 2u);
  Track(press + 1.5);
  ASSERT_EQ(loads.size(), 1u) << "both steps ask in the same frame; the screen loads once";
  EXPECT_EQ(loads[0].scene, "LoadingScene");
  EXPECT_EQ(game::LoadingScript::sceneName, "SelectionScene");
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(MainMenuTest, TheExitPanelOpensAndClosesWithAClick) {
  Load("MainMenu");
  Step();
  eng::SceneObject& panel = Obj("ExitPanel");
  EXPECT_FALSE(panel.activeSelf()) << "hidden with the scene";
  Menu().EXitOFF();
  EXPECT_EQ(Clicks(), 1) << "closing a closed panel only clicks";
  Tap(Obj("ExitBtn"));
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(Clicks(), 2);
  Menu().EXitON();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(Clicks(), 3);
  Tap(Obj("NoBtn"));
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(Clicks(), 4);
  EXPECT_FALSE(world->quitRequested());
}

TEST_F(MainMenuTest, YesOnTheExitPanelQuits) {
  Load("MainMenu");
  Step();
  Tap(Obj("ExitBtn"));
  Tap(Obj("PlayBtn"));  // the open panel keeps taps off the menu
  EXPECT_TRUE(OneShots("PlayBtnSound").empty());
  Tap(Obj("YesBtn"));
  EXPECT_TRUE(world->quitRequested());
  // ExitBtn and YesBtn make one click each; the tap at PlayBtn was held off and adds none.
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(MainMenuTest, TestGameExitOnlyClicks) {
  Load("MainMenu");
  Step();
  Menu().TestGameExit();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(world->quitRequested());
}

TEST_F(MainMenuTest, TheSettingsButtonShowsThePanel) {
  Load("MainMenu");
  Step();
  eng::SceneObject& panel = Obj("SettinngPanel");
  EXPECT_FALSE(panel.activeSelf());
  Tap(Obj("SettingsBtn"));
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(Clicks(), 1);
  Tap(Obj("CloseButton"));
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
