// The app-open manager over the simulated SDK: load at start, fresh for less
// than 4 hours, one show at a time, a new load after each dismissal, and no
// ad for the rest of the run after a load error.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/ads/AdCover.h"
#include "game/ads/SimulatedMobileAds.h"
#include "game/ads/appOpenManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace std::chrono_literals;
using game::appOpenManager;
using game::SimulatedMobileAds;

// Runs the app-open manager against a simulated SDK and a UTC clock the tests set by hand, and
// judges it mostly by the captured log. Two times are in play: game time, which frames advance,
// carries the half-second load, while `utc` moves only when a test adds to it and decides how old
// an ad is. The SDK is placed before the manager, whose first load goes out on its first frame.
// The last test drops this setup and plays the real splash.
class AppOpenManagerTest : public ads_test::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The lambda reads `utc` at each call, so adding to the member moves the world's clock at
    // once.
    world->clock().SetUtcSource([this] { return utc; });
    Load("AdTestScene");
    sdk = &game::PlaceSimulatedMobileAds(*world);
  }
  // Places the manager; it starts (and asks for its first ad) on the next frame.
  appOpenManager& Start(bool testAds = true, std::string unit = "ca-app-pub-1111111111111111/2222222222") {
    appOpenManager& m = game::PlaceAppOpenManager(*world);
    // Both settings must be in place before the Step below, since the first load goes out in that
    // frame and uses them.
    m.TestAds = testAds;
    m.Admob_App_Open = std::move(unit);
    Step();
    return m;
  }
  // A fixed starting point, so ad ages are exact whatever the machine's clock says.
  std::chrono::system_clock::time_point utc = std::chrono::sys_days{std::chrono::year{2026} / 5 / 1} + 9h;
  SimulatedMobileAds* sdk = nullptr;
};

TEST_F(AppOpenManagerTest, LoadsAtStartAndHasAnAdHalfASecondLater) {
  appOpenManager& m = Start();
  EXPECT_EQ(appOpenManager::instance.get(), &m);
  EXPECT_EQ(LogTimes("load").size(), 1u);
  const double asked = LogTimes("load")[0];
  EXPECT_FALSE(m.IsAdAvailable());
  RunFor(0.6);
  ASSERT_EQ(LogTimes("App open ad loaded").size(), 1u);
  // The load can finish only on a frame, so it may be up to one frame off the half second.
  EXPECT_NEAR(LogTimes("App open ad loaded")[0] - asked, 0.5, kDt + 1e-9);
  EXPECT_TRUE(m.IsAdAvailable());
}

TEST_F(AppOpenManagerTest, TestAdsUsesThePublishedTestUnit) {
  Start(true, "ca-app-pub-1111111111111111/2222222222");
  // A scene unit was given as well, so this shows that TestAds overrides it.
  EXPECT_EQ(sdk->lastUnit(), "ca-app-pub-3940256099942544/3419835294");
}

TEST_F(AppOpenManagerTest, WithoutTestAdsTheSceneUnitIsAsked) {
  Start(false, "ca-app-pub-1111111111111111/2222222222");
  EXPECT_EQ(sdk->lastUnit(), "ca-app-pub-1111111111111111/2222222222");
}

TEST_F(AppOpenManagerTest, TheUnitAndTheTestSwitchAreSettingsOfTheBuild) {
  ::unsetenv("LITTLE_SURGEON_APP_OPEN_UNIT");
  ::unsetenv("LITTLE_SURGEON_TEST_ADS");
  appOpenManager& plain = game::PlaceAppOpenManager(*world);
  EXPECT_TRUE(plain.TestAds) << "without settings the demo runs on the test unit";
  // Only the first manager stays, so this one has to go before the second can take its place.
  eng::Destroy(plain.owner());

  ::setenv("LITTLE_SURGEON_APP_OPEN_UNIT", "ca-app-pub-5555555555555555/6666666666", 1);
  ::setenv("LITTLE_SURGEON_TEST_ADS", "0", 1);
  // The settings are read while the manager is being placed: they are unset again before its first
  // frame, yet that frame asks for their unit. Unsetting them also keeps them out of later tests.
  appOpenManager& real = game::PlaceAppOpenManager(*world);
  ::unsetenv("LITTLE_SURGEON_APP_OPEN_UNIT");
  ::unsetenv("LITTLE_SURGEON_TEST_ADS");
  EXPECT_FALSE(real.TestAds);
  Step();
  EXPECT_EQ(sdk->lastUnit(), "ca-app-pub-5555555555555555/6666666666");
}

TEST_F(AppOpenManagerTest, WithoutAUnitTheLoadFails) {
  // TestAds must be off, or the test unit would be asked for instead.
  Start(false, "");
  RunFor(0.6);
  EXPECT_EQ(CountLog("Failed to load the ad. (reason: No ad unit ID was given.)"), 1);
}

TEST_F(AppOpenManagerTest, AnAdIsShownWhileLessThanFourHoursOld) {
  // Ages of the loaded ad at the show; a shown ad is dismissed, which loads a fresh one.
  struct Case {
    std::chrono::seconds age;
    bool shown;
  };
  const Case cases[] = {{0s, true}, {3h + 59min, true}, {3h + 59min + 59s, true}, {4h, false}, {9h, false}};
  appOpenManager& m = Start();
  RunFor(0.6);
  int loads = 1;
  for (const Case& c : cases) {
    const int age = static_cast<int>(c.age.count());
    // After a dismissal the next ad is loaded at the current `utc`, so the step is its whole age.
    // The 4 h ad is not replaced, so the last step of 9 h finds it 13 h old.
    utc += c.age;
    // Cleared for each case, so the counts below cover this show alone.
    eng::Log::ClearCapture();
    m.showAppOpen();
    EXPECT_EQ(CountLog("show"), 1) << age;
    EXPECT_EQ(CountLog("Displayed app open ad"), c.shown ? 1 : 0) << age;
    EXPECT_EQ(m.isShowing(), c.shown) << age;
    EXPECT_EQ(CountLog("load"), 0) << "a show starts no load, age " << age;
    if (c.shown) {
      Tap(*sdk->AdClose);
      ++loads;
    }
    // Longer than the half-second load, so a fresh ad is ready for the next case. Game time does
    // not move `utc`, so that ad does not age meanwhile.
    RunFor(1);
    EXPECT_EQ(CountLog("load"), c.shown ? 1 : 0) << "only a dismissal loads again, age " << age;
  }
  // The load at the start plus one for each of the three ads that were shown and closed.
  EXPECT_EQ(loads, 4);
  // hasAd tells only that an ad is held; IsAdAvailable also wants it less than 4 hours old.
  EXPECT_TRUE(m.hasAd()) << "an old ad is neither shown nor replaced";
  EXPECT_FALSE(m.IsAdAvailable());
}

TEST_F(AppOpenManagerTest, ShowingRaisesTheEventsInOrder) {
  appOpenManager& m = Start();
  RunFor(0.6);
  eng::Log::ClearCapture();
  m.showAppOpen();
  std::vector<std::string> texts;
  for (const auto& e : eng::Log::Captured()) texts.push_back(e.text);
  // The whole log is compared, so an extra line, such as a load started by the show, would fail
  // here too.
  EXPECT_EQ(texts, (std::vector<std::string>{"show", "Displayed app open ad", "Recorded ad impression",
                                             "Received paid event. (currency: USD, value: 1500"}));
  EXPECT_TRUE(sdk->Showing());
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover.close, sdk->AdClose.get());
}

TEST_F(AppOpenManagerTest, ASecondShowWhileShowingOnlyLogsShow) {
  appOpenManager& m = Start();
  RunFor(0.6);
  m.showAppOpen();
  eng::Log::ClearCapture();
  m.showAppOpen();
  // A single line means the second call neither opened an ad, reported a failure nor started a
  // load.
  ASSERT_EQ(eng::Log::Captured().size(), 1u);
  EXPECT_EQ(eng::Log::Captured()[0].text, "show");
  EXPECT_TRUE(m.isShowing());
}

TEST_F(AppOpenManagerTest, DismissingLoadsTheNextAdAtOnce) {
  appOpenManager& m = Start();
  RunFor(0.6);
  m.showAppOpen();
  Tap(*sdk->AdClose);
  EXPECT_FALSE(sdk->Showing());
  EXPECT_FALSE(m.isShowing());
  EXPECT_FALSE(m.hasAd());
  // The first "load" is the one from the start; the last must come after the closing.
  EXPECT_EQ(LogSequence({"Closed app open ad", "load"}), (std::vector<std::string>{"load", "Closed app open ad", "load"}));
  EXPECT_EQ(LogTimes("load").back(), LogTimes("Closed app open ad").back()) << "in the same moment";
  RunFor(0.6);
  EXPECT_EQ(CountLog("App open ad loaded"), 2);
  EXPECT_TRUE(m.IsAdAvailable());
  EXPECT_FALSE(game::AdCoveringScreen(*world));
}

TEST_F(AppOpenManagerTest, ALoadErrorLeavesNoAdForTheRestOfTheRun) {
  // Set before Start, because the first load goes out there.
  sdk->loadError = "No fill.";
  appOpenManager& m = Start();
  RunFor(0.6);
  EXPECT_EQ(CountLog("Failed to load the ad. (reason: No fill.)"), 1);
  EXPECT_EQ(CountLog("App open ad loaded"), 0);
  m.showAppOpen();
  EXPECT_EQ(CountLog("show"), 1);
  EXPECT_EQ(CountLog("Displayed app open ad"), 0);
  // Neither the failed load, the show that found no ad, nor the passing time leads to another try.
  RunFor(20);
  EXPECT_EQ(CountLog("load"), 1) << "idle: nothing loads again";
  EXPECT_FALSE(game::AdCoveringScreen(*world));
}

TEST_F(AppOpenManagerTest, AFailedPresentationDropsTheAdAndLoadsAgain) {
  appOpenManager& m = Start();
  RunFor(0.6);
  // Set after the ad has loaded, so only the presentation fails.
  sdk->presentError = "The app is in the background.";
  m.showAppOpen();
  EXPECT_EQ(CountLog("Failed to present the ad (reason: The app is in the background.)"), 1);
  EXPECT_FALSE(m.hasAd());
  EXPECT_FALSE(m.isShowing());
  // One load at the start and one after the failure: unlike a load error, a failed presentation is
  // followed by a new load.
  EXPECT_EQ(CountLog("load"), 2);
}

TEST_F(AppOpenManagerTest, OnlyTheFirstManagerStaysForTheRun) {
  appOpenManager& first = Start();
  eng::Ref<appOpenManager> copy(&game::PlaceAppOpenManager(*world));
  Step();
  EXPECT_FALSE(copy);
  // The copy removed itself without asking for an ad of its own.
  EXPECT_EQ(CountLog("load"), 1);
  Load("AdTestScene");
  Step();
  EXPECT_EQ(appOpenManager::instance.get(), &first) << "it survives scene loads";
}

using SplashAppOpenTest = ads_test::AdsFixture;

// The game's splash: load at start, the show at 85 % of the bar (4.25 s).
TEST_F(SplashAppOpenTest, TheSplashShowsTheAppOpenAdAtEightyFivePercent) {
  Load(game::kFirstScene);
  // The bar takes 5 s, and 85 % of that is 4.25 s, so 4.5 s is just past the show.
  RunUntil(4.5);
  EXPECT_EQ(LogSequence({"load", "App open ad loaded", "show", "Displayed app open ad"}),
            (std::vector<std::string>{"load", "App open ad loaded", "show", "Displayed app open ad"}));
  // An assert, since the next check reads element 0.
  ASSERT_EQ(LogTimes("show").size(), 1u);
  EXPECT_NEAR(LogTimes("show")[0], 4.25, kDt + 1e-6);
  EXPECT_NEAR(LogTimes("App open ad loaded")[0] - LogTimes("load")[0], 0.5, kDt + 1e-9);
  RunUntil(6);
  // The splash goes on to the menu under the ad, so the ad and its close button have to outlive
  // the scene load.
  EXPECT_EQ(world->sceneName(), "MainMenu");
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover) << "the app-open ad stays over the menu until the child closes it";
  Tap(*cover.close);
  EXPECT_EQ(CountLog("Closed app open ad"), 1);
  EXPECT_EQ(ErrorCount(), 0) << Errors().front();
}

}  // namespace
