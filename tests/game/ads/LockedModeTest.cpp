// The rewarded mode lock: locked on a first run, unlocked for good by the
// video's reward (also in a later run on the same data folder), locks sharing
// a key, and a hidden lock that leaves its button unresponsive.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdCover.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/DemoAdHandler.h"
#include "game/ads/lockedMode.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using game::lockedMode;

// A mode card with its button, as a carousel page.
struct Page {
  eng::SceneObject* card;
  eng::Button* button;
  // Null when AddModeLock places no lock.
  eng::SceneObject* lock;
};

// The button is added before the lock, since AddModeLock refuses a card without one. The counter
// is held by pointer and must outlive the button. Pages made here all get the same key, Mode2.
Page MakePage(eng::World& world, const char* name, int* presses) {
  eng::SceneObject& card = world.Create(name, world.Roots().front());
  card.size = {720, 540};
  world.Add<eng::Image>(card);
  auto& b = world.Add<eng::Button>(card);
  b.onClick = [presses] { ++*presses; };
  return {&card, &b, game::AddModeLock(world, card, card)};
}

class LockedModeTest : public ads_test::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Load("AdTestScene");
    game::PlaceDemoAdHandler(*world);
  }
  // Taps the lock and lets the video play to its reward, then closes it as a child would.
  void WatchTheVideo(Page& page) {
    // The tap is aimed at the card, but the lock over it takes the press and asks for the video.
    Tap(*page.card);
    // The extra tenth of a second takes the video past its reward; before that the cover reports
    // no close button and the assertion below would fail. A failed assertion leaves only this
    // helper, so the calling test goes on to its own checks.
    RunFor(game::DemoAdHandler::kVideoSeconds + 0.1);
    game::AdOnScreen cover = game::AdCoveringScreen(*world);
    ASSERT_TRUE(cover);
    ASSERT_NE(cover.close, nullptr);
    Tap(*cover.close);
  }
  int presses = 0;
};

TEST_F(LockedModeTest, AFirstRunShowsTheLockAndTheModeDoesNotRespond) {
  Page page = MakePage(*world, "ModeCard", &presses);
  ASSERT_NE(page.lock, nullptr);
  Step();
  EXPECT_TRUE(page.lock->activeInHierarchy());
  // The lock works by disabling the button component, not by clearing its interactable flag.
  EXPECT_FALSE(page.button->enabled());
  EXPECT_EQ(page.lock->Get<lockedMode>()->Key(), "Mode2");
  Tap(*page.card);
  EXPECT_EQ(presses, 0) << "the press went to the lock";
  EXPECT_EQ(CountLog("ad: rewarded video shown"), 1);
}

// The play badge that stands out below a locked card leads to the offer too,
// and the lock wobbles as it is pressed.
TEST_F(LockedModeTest, TheBadgeUnderALockedCardOpensTheOffer) {
  eng::SceneObject& card = world->Create("ModeCard", world->Roots().front());
  card.size = {720, 540};
  world->Add<eng::Image>(card);
  world->Add<eng::Button>(card).onClick = [this] { ++presses; };
  eng::SceneObject& badge = world->Create("Badge", &card);
  // The card reaches down to y = -270. The badge is 132 high around -300 and spans -366 to -234,
  // so a tap at -350 is off the card but still on the badge.
  badge.SetAnchoredPosition({0, -300});
  badge.size = {276, 132};
  world->Add<eng::Image>(badge);
  eng::SceneObject* lock = game::AddModeLock(*world, card, card);
  ASSERT_NE(lock, nullptr);
  Step();
  TapAt({0, -350});  // below the card, on the badge
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(CountLog("ad: rewarded video shown"), 1);
  RunFor(0.1);
  // Checked in the middle of the wobble; half a second later the angle must be exactly zero, so
  // the movement has to end by setting the rotation back and not merely by fading close to it.
  EXPECT_NE(lock->localEuler.z, 0) << "the lock wobbles";
  RunFor(0.5);
  EXPECT_EQ(lock->localEuler.z, 0);
}

TEST_F(LockedModeTest, TheRewardUnlocksTheModeAtOnce) {
  Page page = MakePage(*world, "ModeCard", &presses);
  Step();
  WatchTheVideo(page);
  // The value 5 under the lock's key is what marks the mode as unlocked.
  EXPECT_EQ(world->store().GetInt("Mode2"), 5);
  EXPECT_FALSE(page.lock->activeSelf());
  // Both flags are needed for a press to count: enabled is the one the lock takes away, while
  // interactable stays true even on a locked page.
  EXPECT_TRUE(page.button->enabled());
  EXPECT_TRUE(page.button->interactable);
  Tap(*page.card);
  EXPECT_EQ(presses, 1);
}

TEST_F(LockedModeTest, ClosingTheVideoEarlyKeepsTheModeLocked) {
  Page page = MakePage(*world, "ModeCard", &presses);
  Step();
  Tap(*page.card);
  RunFor(2);
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  // The close button is fetched from the facade, because the cover offers none before the reward
  // is earned.
  auto* ads = world->FindObjectOfType<game::DemoAdHandler>();
  Tap(*ads->RewardedClose);
  // Long enough for the full video to have run out, so a reward still pending after the early
  // close would show here.
  RunFor(10);
  EXPECT_NE(world->store().GetInt("Mode2"), 5);
  EXPECT_TRUE(page.lock->activeSelf());
  EXPECT_FALSE(page.button->enabled());
}

TEST_F(LockedModeTest, TwoLocksWithOneKeyUnlockTogetherOnTheirNextSwitchOn) {
  int otherPresses = 0;
  Page a = MakePage(*world, "CardA", &presses);
  Page b = MakePage(*world, "CardB", &otherPresses);
  // Card B is off before the first frame, so its lock is not on screen while the other one earns
  // the reward.
  b.card->SetActive(false);
  Step();
  // The card is moved aside before the video is watched; the tap in WatchTheVideo is aimed at the
  // card object, so it follows.
  a.card->localPosition.x = -400;
  WatchTheVideo(a);
  EXPECT_FALSE(a.lock->activeSelf());
  EXPECT_TRUE(b.lock->activeSelf()) << "the other lock waits for its next switch-on";
  EXPECT_FALSE(b.button->enabled());
  a.card->SetActive(false);
  b.card->SetActive(true);
  // There is no frame between switching the card on and this check: the lock reads the stored
  // value and hides itself within the SetActive call.
  EXPECT_FALSE(b.lock->activeSelf());
  EXPECT_TRUE(b.button->interactable);
}

TEST_F(LockedModeTest, HidingALockedOverlayLeavesItsButtonUnresponsive) {
  Page page = MakePage(*world, "ModeCard", &presses);
  Step();
  page.card->SetActive(false);  // paged away
  EXPECT_TRUE(page.button->interactable);
  EXPECT_FALSE(page.button->enabled());
  // With its own active flag off, the lock does not wake when the card returns, so nothing enables
  // the button again. The mode stays shut even though no lock is visible.
  page.lock->SetActive(false);  // the overlay alone hidden
  page.card->SetActive(true);
  EXPECT_FALSE(page.button->Clickable());
  Tap(*page.card);
  EXPECT_EQ(presses, 0);
}

TEST_F(LockedModeTest, WithoutAFacadeTheLockStays) {
  Page page = MakePage(*world, "ModeCard", &presses);
  // With the facade's object gone the tap finds nobody to play a video. The lock must take that
  // quietly: nothing stored, no error logged, and still in place after ten seconds, twice the
  // length of a video.
  eng::Destroy(world->FindObjectOfType<game::DemoAdHandler>()->owner());
  Step();
  Tap(*page.card);
  RunFor(10);
  EXPECT_TRUE(page.lock->activeSelf());
  EXPECT_NE(world->store().GetInt("Mode2"), 5);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LockedModeTest, WithAdsOffNoLockIsPlaced) {
  game::InstallAds(*world, false);
  eng::SceneObject& card = world->Create("ModeCard", world->Roots().front());
  // The card has its button, so the null result can only come from ads being off. No child may be
  // left behind on the card either.
  world->Add<eng::Button>(card);
  EXPECT_EQ(game::AddModeLock(*world, card, card), nullptr);
  EXPECT_EQ(card.ChildCount(), 0);
}

TEST_F(LockedModeTest, ACardWithoutAButtonGetsNoLockAndOneErrorLine) {
  eng::SceneObject& card = world->Create("Picture", world->Roots().front());
  // Ads are on here, so it is the missing button that makes the call return null and log its
  // error.
  EXPECT_EQ(game::AddModeLock(*world, card, card), nullptr);
  EXPECT_EQ(ErrorCount(), 1);
}

// Two runs of the game on one data folder: the second finds the mode unlocked.
class LockedModeAcrossRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetStderr(false);
    eng::Log::SetCapture(true);
    // The clock count in the name gives each test a folder of its own, so no unlock from an
    // earlier test is found in it.
    dir = std::filesystem::temp_directory_path() /
          ("ls-lock-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  // Ads are switched off while the world still exists, and the world goes before the folder, so
  // the store is gone when its files are deleted. The world is dereferenced, so a test must have
  // called Run.
  void TearDown() override {
    game::InstallAds(*world, false);
    world.reset();
    std::filesystem::remove_all(dir);
    eng::Log::SetCapture(false);
    eng::Log::SetStderr(true);
  }
  // Plays one launch: the old world is destroyed before the new one opens the same folder, so the
  // pointers in a Page from an earlier run are dead afterwards. The store is opened before the
  // lock is made, because the lock reads its key when it is switched on.
  Page Run() {
    world.reset();
    world = std::make_unique<eng::World>();
    world->store().Open(dir.string(), world->clock().UtcNow());
    game::InstallAds(*world, true);
    world->scenes().Register("Cards", 0, [](eng::World& w) { eng::BuildObjects(w, {}); });
    world->LoadSceneNow("Cards");
    game::PlaceDemoAdHandler(*world);
    Page page = MakePage(*world, "ModeCard", &presses);
    world->Tick(1.0 / 60);
    return page;
  }
  std::filesystem::path dir;
  std::unique_ptr<eng::World> world;
  int presses = 0;
};

TEST_F(LockedModeAcrossRunsTest, TheModeStaysUnlockedInTheNextRun) {
  Page first = Run();
  EXPECT_TRUE(first.lock->activeSelf());
  // Asks for the video directly instead of through a tap on the lock.
  first.lock->Get<lockedMode>()->watchVideo();
  // 360 frames of 1/60 s make 6 s, one more than the video needs. The reward unlocks the mode
  // without the video being closed.
  for (int i = 0; i < 6 * 60; ++i) world->Tick(1.0 / 60);
  EXPECT_FALSE(first.lock->activeSelf());

  Page second = Run();
  EXPECT_FALSE(second.lock->activeSelf()) << "the lock hides itself the moment it is switched on";
  EXPECT_TRUE(second.button->enabled());
  EXPECT_TRUE(second.button->interactable);
  EXPECT_EQ(world->store().GetInt("Mode2"), 5);
}

}  // namespace
