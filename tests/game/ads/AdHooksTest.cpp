// The ad hooks: counters request the overlay at their thresholds only, the
// overlay goes after 3 s of real or game time, callingAdsFun loads then shows,
// and a new scene load starts the counters again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/ads/AdCover.h"
#include "game/ads/AdHooks.h"
#include "game/ads/Handler.h"
#include "game/ads/adsManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using ads_test::AdsFixture;

// Drives the ad hooks by switching their objects on and off and by letting time pass, then reads
// the result from the manager's two overlay objects and the captured log. SetUp needs its order:
// the bare scene is loaded first, the manager is placed in it, and one frame lets it start before
// a test makes a request. Tests that need a facade add a recording one. The placement test at the
// end uses the plain ads fixture with a real game scene, where the hooks come with the scene.
class AdHooksTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Load("AdTestScene");
    manager = &game::PlaceAdsManager(*world);
    Step();  // the manager starts and registers
  }
  // True only with both objects on, so a false result proves no more than that one of them is off.
  bool OverlayOn() const { return manager->canvasObject->activeSelf() && manager->adsObject->activeSelf(); }
  // Takes the overlay down at once without waiting out its 3 s. Nothing here cancels a wait the
  // request has started, so a frame run later may still end it.
  void OverlayOffNow() {
    manager->canvasObject->SetActive(false);
    manager->adsObject->SetActive(false);
  }
  // Switches `obj` on and off `times` times; returns the switch-ons that brought the overlay up.
  std::vector<int> Requests(eng::SceneObject& obj, int times) {
    // `obj` must come in switched off, or the first switch-on would change nothing. The overlay is
    // read and then cleared in each round, so an entry belongs to that round's request alone:
    // Intercount over 20 rounds gives 3, 5, 7.
    std::vector<int> at;
    for (int n = 1; n <= times; ++n) {
      obj.SetActive(true);
      if (OverlayOn()) at.push_back(n);
      OverlayOffNow();
      obj.SetActive(false);
    }
    return at;
  }
  // Not owned. It is set anew by SetUp and dangles once a test destroys the manager's object.
  game::adsManager* manager = nullptr;
};

// `name` serves as both the object's name and the failure label, and `thresholds` counts
// switch-ons from 1, as Requests does.
struct CounterCase {
  const char* name;
  std::function<void(eng::World&, eng::SceneObject&)> add;
  std::vector<int> thresholds;
};

TEST_F(AdHooksTest, CountersAskAtTheirThresholdsAndNeverAgain) {
  // showInterstitial has no threshold and asks at each switch-on, so its list must run to the same
  // 20 that is passed to Requests below.
  const CounterCase cases[] = {
      {"Intercount", [](eng::World& w, eng::SceneObject& o) { w.Add<game::Intercount>(o); }, {3, 5, 7}},
      {"Intercount2", [](eng::World& w, eng::SceneObject& o) { w.Add<game::Intercount2>(o); }, {4, 6, 8}},
      {"Intercount3", [](eng::World& w, eng::SceneObject& o) { w.Add<game::Intercount3>(o); }, {4, 7, 9, 13}},
      {"showInterstitial", [](eng::World& w, eng::SceneObject& o) { w.Add<game::showInterstitial>(o); },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const CounterCase& c : cases) {
    eng::SceneObject& obj = world->Create(c.name);
    // Switched off before the component is added, so that adding it does not count as a switch-on
    // and the first round is number 1.
    obj.SetActive(false);
    c.add(*world, obj);
    // 20 rounds go well past the highest threshold, 13, so a counter that asked again later would
    // leave an extra entry.
    EXPECT_EQ(Requests(obj, 20), c.thresholds) << c.name;
  }
  auto* counter = Obj("Intercount3").Get<game::Intercount3>();
  EXPECT_EQ(counter->count, 20) << "the counter keeps rising past its last threshold";
}

TEST_F(AdHooksTest, WithoutAManagerCountersStillCount) {
  // From here on `manager` must not be used. The frame that follows lets the world settle without
  // it before the counter starts.
  eng::Destroy(manager->owner());
  Step();
  eng::SceneObject& obj = world->Create("Counted");
  obj.SetActive(false);
  auto& counter = world->Add<game::Intercount>(obj);
  // Four switch-ons pass Intercount's first threshold, 3, so the request with no manager to take
  // it is really made.
  for (int i = 0; i < 4; ++i) {
    obj.SetActive(true);
    obj.SetActive(false);
  }
  EXPECT_EQ(counter.count, 4);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_EQ(ErrorCount(), 0) << Errors().front();
}

TEST_F(AdHooksTest, RealTimeOverlayEndsAfterThreeSecondsWhileGameTimeStands) {
  world->clock().SetTimeScale(0);
  const double start = world->clock().realTime();
  const double gameStart = Now();
  manager->showInterstitial_Pause(true);
  ASSERT_TRUE(OverlayOn());
  while (world->clock().realTime() < start + 3 - kDt - 1e-9) Step();
  EXPECT_TRUE(OverlayOn()) << "one frame before 3 s";
  // The loop stopped about one frame short of 3 s. The first of these frames reaches 3 s and the
  // second leaves room for rounding.
  Step(2);
  // Checked one by one, because OverlayOn would already be false with just one of them off.
  EXPECT_FALSE(manager->canvasObject->activeSelf());
  EXPECT_FALSE(manager->adsObject->activeSelf());
  EXPECT_DOUBLE_EQ(Now(), gameStart) << "game time stood still throughout";
}

TEST_F(AdHooksTest, GameTimeOverlayWaitsForGameTime) {
  world->clock().SetTimeScale(0);
  manager->showInterstitial_Pause(false);
  for (int i = 0; i < 600; ++i) Step();
  EXPECT_TRUE(OverlayOn()) << "10 s of real time, no game time: still on";
  world->clock().SetTimeScale(1);
  // No game time has passed since the request, so the wait still has its full 3 s to run from
  // here.
  const double start = Now();
  RunUntil(start + 3 - kDt);
  EXPECT_TRUE(OverlayOn());
  Step(2);
  EXPECT_FALSE(OverlayOn());
}

TEST_F(AdHooksTest, TheFirstWaitToEndSwitchesTheOverlayOff) {
  // Requests at 0 s and 2 s start separate waits, ending at 3 s and 5 s. The third, made just
  // after 3 s, would last until about 6 s, but the wait ending at 5 s takes it down. A new request
  // neither cancels nor extends an earlier wait.
  manager->showInterstitial_Pause(false);
  RunFor(2);
  manager->showInterstitial_Pause(false);
  RunFor(1 + kDt);
  EXPECT_FALSE(OverlayOn()) << "the first wait ended at 3 s";
  manager->showInterstitial_Pause(false);
  RunFor(2 + kDt);
  EXPECT_FALSE(OverlayOn()) << "the second wait, ending at 5 s, also switches off what a later request brought up";
}

TEST_F(AdHooksTest, TheOverlayCoversTheScreenAndIsWaitedOut) {
  EXPECT_FALSE(game::AdCoveringScreen(*world));
  manager->showInterstitial_Pause(false);
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover.card, manager->adsObject.get());
  EXPECT_EQ(cover.close, nullptr) << "it has no close button: it goes by itself";
  EXPECT_EQ(CountLog("ad: interstitial overlay shown"), 1);
  RunFor(3 + kDt);
  EXPECT_FALSE(game::AdCoveringScreen(*world));
}

TEST_F(AdHooksTest, OnlyTheFirstManagerStaysAndItSurvivesSceneLoads) {
  // Held through a Ref, which turns false when its object is destroyed; a plain pointer could not
  // be asked that.
  eng::Ref<game::adsManager> copy(&game::PlaceAdsManager(*world));
  Step();
  EXPECT_FALSE(copy) << "the later copy removed itself";
  EXPECT_EQ(game::adsManager::instance.get(), manager);
  Load("AdTestScene");
  Step();
  ASSERT_NE(game::adsManager::instance.get(), nullptr);
  EXPECT_EQ(game::adsManager::instance.get(), manager);
  manager->showInterstitial_Pause(false);
  EXPECT_TRUE(OverlayOn()) << "the overlay objects came along";
}

// Records the facade calls it receives.
class RecordingFacade : public game::Handler {
 public:
  const char* KindName() const override { return "RecordingFacade"; }
  // In the order received. The overrides only record, so no ad opens, and the reward callback is
  // dropped without being called.
  std::vector<std::string> calls;
  void ShowInterstitialAd() override { calls.push_back("ShowInterstitialAd"); }
  void LoadInterstitialAd() override { calls.push_back("LoadInterstitialAd"); }
  void ShowMediumBanner(game::AdPosition) override { calls.push_back("ShowMediumBanner"); }
  void HideMediumBannerEvent() override { calls.push_back("HideMediumBannerEvent"); }
  void Show_SmallBanner1() override { calls.push_back("Show_SmallBanner1"); }
  void Show_SmallBanner2() override { calls.push_back("Show_SmallBanner2"); }
  void ShowRewardedAdsBoth(std::function<void()>) override { calls.push_back("ShowRewardedAdsBoth"); }
};

TEST_F(AdHooksTest, CallingAdsFunLoadsOnSwitchOnAndShowsOnSwitchOff) {
  // The panel is never handed this facade; callingAdsFun has to find it in the world by itself.
  auto& facade = world->Add<RecordingFacade>(world->Create("Facade"));
  eng::SceneObject& panel = world->Create("Panel");
  panel.SetActive(false);
  world->Add<game::callingAdsFun>(panel);
  panel.SetActive(true);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(facade.calls, (std::vector<std::string>{"LoadInterstitialAd", "ShowInterstitialAd", "LoadInterstitialAd"}));
}

TEST_F(AdHooksTest, CallingAdsFunWithoutAFacadeDoesNothing) {
  eng::SceneObject& panel = world->Create("Panel");
  panel.SetActive(false);
  world->Add<game::callingAdsFun>(panel);
  panel.SetActive(true);
  panel.SetActive(false);
  // Counts any line that begins with "ad:", so a load, a show or an overlay would all be caught.
  EXPECT_EQ(CountLogPrefix("ad:"), 0);
  EXPECT_EQ(ErrorCount(), 0);
}

using AdPlacementTest = AdsFixture;

// In the game: the hand's tool-bar hint carries Intercount; each load of the
// scene brings a new counter from 0.
TEST_F(AdPlacementTest, ANewSceneLoadStartsTheCountersAgain) {
  Load("HandScene");
  Step();
  eng::SceneObject& hint = Obj("SelectionIndication");
  auto* counter = hint.Get<game::Intercount>();
  ASSERT_NE(counter, nullptr) << "the hand's tool-bar hint carries Intercount";
  EXPECT_EQ(counter->count, 0);
  // Two switch-ons stop one short of the threshold. Had the count survived the load, the overlay
  // would come at the first switch-on below instead of the third.
  for (int i = 0; i < 2; ++i) {
    hint.SetActive(true);
    hint.SetActive(false);
  }
  EXPECT_EQ(counter->count, 2);

  Load("HandScene");
  Step();
  // Looked up again because the load rebuilt the scene; the earlier `hint` and `counter` belong to
  // the old one.
  auto* fresh = Obj("SelectionIndication").Get<game::Intercount>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->count, 0);
  auto* manager = game::adsManager::instance.get();
  ASSERT_NE(manager, nullptr);
  for (int n = 1; n <= 3; ++n) {
    Obj("SelectionIndication").SetActive(true);
    // The overlay is not taken down between rounds, which works only because the third round is
    // the last.
    EXPECT_EQ(manager->adsObject->activeSelf(), n == 3) << "switch-on " << n;
    Obj("SelectionIndication").SetActive(false);
  }
}

}  // namespace
