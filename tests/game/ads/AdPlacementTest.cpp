// Where the ads go in the game: with demo ads every screen has the facade and
// the ads manager, the splash the app-open manager, the hooks sit on their
// objects and the appendix card is locked; with ads off there is none of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/ads/AdCover.h"
#include "game/ads/AdHooks.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/DemoAdHandler.h"
#include "game/ads/Handler.h"
#include "game/ads/MobileAds.h"
#include "game/ads/adsManager.h"
#include "game/ads/appOpenManager.h"
#include "game/ads/lockedMode.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

// Loads the game's screens with demo ads installed and again with ads off, and checks which ad
// objects and components each one ends up with. Ads are installed on the world in SetUp, so the
// loads that follow bring the pieces in, and both groups of tests walk this same list of scenes.
// Two tests go further and play a path through: closing a settings panel, and unlocking the
// appendix card by watching a video.
const char* const kScenes[] = {game::kFirstScene, "MainMenu", "SelectionScene", "LoadingScene",
                               "HandScene",       "ArmScene", "AppendexScene"};

class AdsOnTest : public ads_test::AdsFixture {};

TEST_F(AdsOnTest, EveryScreenHasOneFacadeAndOneManager) {
  for (const char* scene : kScenes) {
    Load(scene);
    // The manager registers its instance when it starts, which takes a frame.
    Step();
    EXPECT_NE(game::Handler::Find(), nullptr) << scene;
    EXPECT_NE(game::adsManager::instance.get(), nullptr) << scene;
    // The manager outlives a scene load, so surplus copies could build up over these seven loads
    // in one world. Counting after the frame shows that just one is left.
    int facades = 0, managers = 0;
    world->ForEachObject([&](eng::SceneObject& o) {
      facades += o.Get<game::Handler>() ? 1 : 0;
      managers += o.Get<game::adsManager>() ? 1 : 0;
    });
    EXPECT_EQ(facades, 1) << scene;
    EXPECT_EQ(managers, 1) << scene;
  }
  EXPECT_EQ(ErrorCount(), 0) << Errors().front();
}

TEST_F(AdsOnTest, TheHooksSitOnTheirObjects) {
  // Each captureless lambda fixes one component type and converts to a plain function pointer, so
  // checks for different types fit in one table.
  struct Row {
    const char* scene;
    const char* object;
    bool (*has)(const eng::SceneObject&);
  };
  // Objects are looked up by name, so the spelling must match the scene's, "SettinngPanel"
  // included. SelectionIndication carries a different counter in each of its three scenes.
  const Row rows[] = {
      {"HandScene", "SelectionIndication", [](const eng::SceneObject& o) { return o.Get<game::Intercount>() != nullptr; }},
      {"ArmScene", "SelectionIndication", [](const eng::SceneObject& o) { return o.Get<game::Intercount2>() != nullptr; }},
      {"AppendexScene", "SelectionIndication", [](const eng::SceneObject& o) { return o.Get<game::Intercount3>() != nullptr; }},
      {"MainMenu", "ExitPanel", [](const eng::SceneObject& o) { return o.Get<game::showInterstitial>() != nullptr; }},
      {"MainMenu", "SettinngPanel", [](const eng::SceneObject& o) { return o.Get<game::callingAdsFun>() != nullptr; }},
      {"SelectionScene", "SettinngPanel", [](const eng::SceneObject& o) { return o.Get<game::callingAdsFun>() != nullptr; }},
      {"HandScene", "SettinngPanel", [](const eng::SceneObject& o) { return o.Get<game::callingAdsFun>() != nullptr; }},
      {"ArmScene", "SettinngPanel", [](const eng::SceneObject& o) { return o.Get<game::callingAdsFun>() != nullptr; }},
      {"AppendexScene", "SettinngPanel", [](const eng::SceneObject& o) { return o.Get<game::callingAdsFun>() != nullptr; }},
  };
  for (const Row& row : rows) {
    Load(row.scene);
    EXPECT_TRUE(row.has(Obj(row.object))) << row.scene << " " << row.object;
  }
}

TEST_F(AdsOnTest, OnlyTheSplashPlacesTheAppOpenManager) {
  // The menu has to come first: the app-open manager survives scene loads, so after the splash it
  // would be found here too.
  Load("MainMenu");
  EXPECT_EQ(world->FindObjectOfType<game::appOpenManager>(), nullptr);
  Load(game::kFirstScene);
  Step();
  EXPECT_NE(game::appOpenManager::instance.get(), nullptr);
  EXPECT_NE(game::MobileAds::Find(), nullptr);
}

TEST_F(AdsOnTest, ClosingTheSettingsPanelShowsAnInterstitial) {
  Load("HandScene");
  Step();
  // Switching the panel on loads the ad and switching it off shows it, so both steps are needed.
  Obj("SettinngPanel").SetActive(true);
  Obj("SettinngPanel").SetActive(false);
  EXPECT_EQ(LogSequence({"ad: interstitial loaded", "ad: interstitial shown"}),
            (std::vector<std::string>{"ad: interstitial loaded", "ad: interstitial shown"}));
  EXPECT_TRUE(game::AdCoveringScreen(*world));
}

TEST_F(AdsOnTest, TheAppendixCardIsLockedUntilTheVideoIsWatched) {
  Load("SelectionScene");
  RunFor(0.6);
  eng::SceneObject& card = Obj("SectionBtn2");
  eng::SceneObject* lock = Find(game::kModeLockName);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->parent(), &card);
  EXPECT_EQ(game::ModeLockShown(*world), nullptr) << "page 0 shows; the lock waits with its card";
  // Two taps go from page 0 to page 2, where the appendix card and its lock come into view.
  for (int i = 0; i < 2; ++i) {
    Tap(Obj("RightArrow"));
    RunFor(0.6);
  }
  ASSERT_EQ(game::ModeLockShown(*world), lock);
  Tap(*lock);
  // Long enough for the video to offer its close button, which the check below requires.
  RunFor(5.1);
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  ASSERT_NE(cover.close, nullptr);
  // Closing the ad after the wait is what lifts the lock and writes the unlock to the store.
  Tap(*cover.close);
  EXPECT_EQ(game::ModeLockShown(*world), nullptr);
  EXPECT_EQ(world->store().GetInt("Mode2"), 5);
  Tap(card);
  RunFor(1.1);
  EXPECT_EQ(world->sceneName(), "LoadingScene") << "the appendix button works at once";
  EXPECT_EQ(ErrorCount(), 0) << Errors().front();
}

// Built on GameFixture, not AdsFixture, whose SetUp would install the demo ads.
class AdsOffTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::InstallAds(*world, false);
  }
};

TEST_F(AdsOffTest, NoScreenHasAnyAdObjectAndNothingIsRequested) {
  for (const char* scene : kScenes) {
    Load(scene);
    RunFor(0.5);
    EXPECT_EQ(game::Handler::Find(), nullptr) << scene;
    EXPECT_EQ(world->FindObjectOfType<game::adsManager>(), nullptr) << scene;
    EXPECT_EQ(world->FindObjectOfType<game::appOpenManager>(), nullptr) << scene;
    EXPECT_EQ(game::MobileAds::Find(), nullptr) << scene;
    EXPECT_EQ(Find(game::kModeLockName), nullptr) << scene;
  }
  // With ads on, the splash shows its app-open ad at 4.25 s, so 6 s covers the moment when one
  // would appear.
  Load(game::kFirstScene);
  RunFor(6);
  for (const auto& e : eng::Log::Captured()) {
    // rfind with position 0 gives 0 only for a text that starts with "ad:". The app-open manager
    // logs plain "load" and "show" without that prefix, so they are checked separately.
    EXPECT_NE(e.text.rfind("ad:", 0), 0u) << e.text;
    EXPECT_NE(e.text, "load");
    EXPECT_NE(e.text, "show");
  }
  EXPECT_EQ(ErrorCount(), 0) << Errors().front();
}

}  // namespace
