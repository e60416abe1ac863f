// The splash: its bar fills in 5 s, the app-open request comes once at 85 %,
// and the main menu loads straight after, never through the loading screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/ads/appOpenManager.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/SaplashCode.h"
#include "ShellTestSupport.h"

namespace {

using shell_test::ShellFixture;

class SplashTest : public ShellFixture {
 protected:
  // Looks the component up anew on each call, so use it only while the splash scene is loaded;
  // once the menu has replaced it, Obj finds no such object and throws.
  game::SaplashCode& Splash() { return Obj("Splash").Need<game::SaplashCode>(); }
};

TEST_F(SplashTest, GoesStraightToTheMenuInTheFirstFrameAfterFiveSeconds) {
  Load(game::kFirstScene);
  ASSERT_EQ(world->scenes().NameAt(0) ? *world->scenes().NameAt(0) : "", game::kFirstScene);
  Track(4.9);
  EXPECT_TRUE(loads.empty());
  // 4.9 s of 5 s gives 0.98; the tolerance of 0.005 is 0.025 s of filling, about a frame and a
  // half.
  EXPECT_NEAR(Obj("LoadingTop").Need<eng::Image>().fillAmount(), 0.98, 0.005);
  Track(6);
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads[0].scene, "MainMenu");
  EXPECT_GT(loads[0].time, 5.0);
  EXPECT_LE(loads[0].time, 5.0 + 2 * kFrame) << "the first frame that finds the bar full, give or take one";
  EXPECT_EQ(LoadTime("LoadingScene"), -1);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(SplashTest, AsksForTheAppOpenAdOnceAtEightyFivePercent) {
  Load(game::kFirstScene);
  // 85 % of 5 s is 4.25 s, which is frame 255. This stops at frame 254, the last one before the
  // request is due.
  RunUntil(4.25 - kFrame);
  EXPECT_FALSE(Splash().oneTime);
  RunUntil(4.25 + 1.5 * kFrame);
  EXPECT_TRUE(Splash().oneTime) << "without an app-open manager the flag is still set";
  // The request alone must not set the flag that goes with the load.
  EXPECT_FALSE(Splash().single);
}

TEST_F(SplashTest, ASlowFrameMakesTheRequestThenTheLoadInTheNextFrame) {
  Load(game::kFirstScene);
  // One frame of 4 s fills the bar to 0.8, still short of 0.85.
  world->Tick(4.0);
  EXPECT_FALSE(Splash().oneTime);
  world->Tick(2.0);  // 0.8 -> full in one frame
  EXPECT_TRUE(Splash().oneTime);
  EXPECT_FALSE(Splash().single);
  EXPECT_EQ(world->sceneName(), game::kFirstScene);
  // The bar was already full, yet the scene changes only in this frame, so request and load never
  // share one.
  world->Tick(kDt);
  EXPECT_EQ(world->sceneName(), "MainMenu");
  world->Tick(kDt);
  EXPECT_EQ(world->sceneName(), "MainMenu");
}

// With ads on, the splash holds the game's app-open manager, which writes
// "show" each time it is asked.
class SplashWithAdsTest : public SplashTest {
 protected:
  // The base class has already built a game with ads off, so both are built again after adsDemo is
  // set. The game goes first because it was built on the world. Sound capture belongs to the world
  // and must be switched on again; log capture carries over.
  void SetUp() override {
    SplashTest::SetUp();
    game.reset();
    world.reset();
    world = std::make_unique<eng::World>();
    world->audio().SetCapture(true);
    config.adsDemo = true;
    game = std::make_unique<game::Game>(*world, config);
  }
  std::vector<double> Requests() const {
    std::vector<double> out;
    for (const auto& e : eng::Log::Captured())
      if (e.text == "show") out.push_back(e.gameTime);
    return out;
  }
};

TEST_F(SplashWithAdsTest, OneRequestAtEightyFivePercentThenTheMenu) {
  Load(game::kFirstScene);
  Step();
  ASSERT_TRUE(game::appOpenManager::instance) << "the ads room places the manager in the splash";
  Track(6);
  // Stops the test here unless there is exactly one entry, since Requests()[0] is read next.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_NEAR(Requests()[0], 4.25, 1.5 * kFrame);
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads[0].scene, "MainMenu");
  EXPECT_GT(loads[0].time, Requests()[0]);
}

TEST_F(SplashWithAdsTest, ASlowFrameStillMakesExactlyOneRequestBeforeTheLoad) {
  Load(game::kFirstScene);
  world->Tick(4.0);
  EXPECT_TRUE(Requests().empty());
  world->Tick(2.0);
  // The jump from 0.8 to full passes 0.85 and the end together, and must still give one request
  // with the splash in place.
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_EQ(world->sceneName(), game::kFirstScene);
  world->Tick(kDt);
  EXPECT_EQ(world->sceneName(), "MainMenu");
  // A further second in the menu would bring out a late repeat.
  RunFor(1);
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(SplashTest, TheGameManagerWakesInTheSplashAndStaysForTheWholeRun) {
  Load(game::kFirstScene);
  eng::SceneObject& manager = Obj("GameManager");
  EXPECT_TRUE(game::GameManager::instance.Is(manager.Get<game::GameManager>()));
  for (const char* next : {"MainMenu", "LoadingScene", "SelectionScene"}) {
    world->LoadSceneNow(next);
    Step();
    // Comparing addresses shows that the same object lived on, not that a new one with its name
    // was made.
    ASSERT_EQ(Find("GameManager"), &manager) << next;
    EXPECT_TRUE(game::GameManager::instance.Is(manager.Get<game::GameManager>()));
  }
  EXPECT_EQ(Find("Splash"), nullptr) << "only the manager's own object survives";
}

TEST_F(SplashTest, ALaterGameManagerRemovesItselfAndLeavesItsSceneBehind) {
  Load(game::kFirstScene);
  game::GameManager* first = Obj("GameManager").Get<game::GameManager>();
  Load("MainMenu");
  // A copy placed deep in a later scene's canvas.
  eng::SceneObject& holder = world->Create("CopyHolder", &Obj("Background"));
  world->Add<game::GameManager>(holder);
  // Checked before any Step: the copy gives up its object while it is being added.
  EXPECT_TRUE(holder.destroyed());
  EXPECT_TRUE(game::GameManager::instance.Is(first));
  Step();
  Load("SelectionScene");
  Step();
  EXPECT_EQ(Find("MenuController"), nullptr) << "the menu's canvas must not be kept alive by the copy";
  // A matching scene id shows this Background belongs to the new scene and is not the menu's, kept
  // alive under the same name.
  EXPECT_EQ(Find("Background")->sceneId(), world->sceneId());
  EXPECT_TRUE(game::GameManager::instance.Is(first));
}

}  // namespace
