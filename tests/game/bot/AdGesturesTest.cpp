// The autoplay gestures for ads: closing the app-open ad over the menu, and
// unlocking the appendix card by watching the rewarded video to its reward.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/ads/AdCover.h"
#include "game/bot/AdGestures.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

class AdGesturesTest : public ads_test::AdsFixture {
 protected:
  // Plays the gesture as the runner does: its condition once a frame; false after `limit` s.
  bool Play(const game::Gesture& g, double limit) {
    const double end = Now() + limit;
    while (Now() < end) {
      if (g.condition(*world)) return true;
      Step();
    }
    return false;
  }
};

TEST_F(AdGesturesTest, CloseAdsClosesTheAppOpenAdOverTheMenu) {
  Load(game::kFirstScene);
  RunUntil(5.5);
  ASSERT_TRUE(game::AdCoveringScreen(*world));
  EXPECT_TRUE(Play(game::CloseAds(), 2));
  EXPECT_EQ(CountLog("Closed app open ad"), 1);
  EXPECT_FALSE(game::AdCoveringScreen(*world));
}

TEST_F(AdGesturesTest, CloseAdsWaitsOutTheOverlay) {
  Load("HandScene");
  Step();
  Obj("SelectionIndication").SetActive(true);
  Obj("SelectionIndication").SetActive(false);
  Obj("SelectionIndication").SetActive(true);
  Obj("SelectionIndication").SetActive(false);
  Obj("SelectionIndication").SetActive(true);  // the third: the overlay comes up
  ASSERT_TRUE(game::AdCoveringScreen(*world));
  const double start = Now();
  EXPECT_TRUE(Play(game::CloseAds(), 5));
  EXPECT_NEAR(Now() - start, 3, 2 * kDt);
}

TEST_F(AdGesturesTest, UnlockTheModeWatchesTheVideoAndClosesIt) {
  Load("SelectionScene");
  RunFor(0.6);
  for (int i = 0; i < 2; ++i) {
    Tap(Obj("RightArrow"));
    RunFor(0.6);
  }
  ASSERT_NE(game::ModeLockShown(*world), nullptr);
  EXPECT_TRUE(Play(game::UnlockTheMode(), 8));
  EXPECT_EQ(world->store().GetInt("Mode2"), 5);
  EXPECT_EQ(CountLog("ad: rewarded video shown"), 1) << "one tap, one video";
  EXPECT_FALSE(game::AdCoveringScreen(*world));
  EXPECT_EQ(game::ModeLockShown(*world), nullptr);
}

TEST_F(AdGesturesTest, BothAreDoneAtOnceWithNothingToDo) {
  Load("SelectionScene");
  Step();
  EXPECT_TRUE(game::CloseAds().condition(*world));
  world->store().SetInt("Mode2", 5);
  EXPECT_TRUE(game::UnlockTheMode().condition(*world));
}

}  // namespace
