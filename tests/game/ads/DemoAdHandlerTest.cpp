// The demo facade: one line per request, banners at their places and gone with
// their screen, an interstitial that blocks touches until closed, and a
// rewarded video that grants its reward once after 5 s of real time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCover.h"
#include "game/ads/DemoAdHandler.h"
#include "game/ads/Handler.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using game::AdPosition;
using game::DemoAdHandler;

class DemoAdHandlerTest : public ads_test::AdsFixture {
 protected:
  // The pointer returned here is kept for the whole test, even across further scene loads. Lines
  // logged while the scene loads and the facade is placed are dropped at the end, so a test reads
  // only what its own requests write.
  void SetUp() override {
    AdsFixture::SetUp();
    Load("AdTestScene");
    ads = &game::PlaceDemoAdHandler(*world);
    Step();
    eng::Log::ClearCapture();
  }
  // A button of the game under the ads, in the middle of the screen.
  eng::Button& GameButton() {
    // The object stays at its default position, so TapAt({0, 0}) lands on it. The tests count
    // presses through gamePresses to tell whether a touch got past an ad.
    eng::SceneObject& obj = world->Create("GameButton", world->Roots().front());
    obj.size = {300, 300};
    world->Add<eng::Image>(obj);
    auto& b = world->Add<eng::Button>(obj);
    b.onClick = [this] { ++gamePresses; };
    return b;
  }
  DemoAdHandler* ads = nullptr;
  int gamePresses = 0;
};

TEST_F(DemoAdHandlerTest, EachRequestWritesOneLineOfItsOwn) {
  struct Row {
    std::function<void(game::Handler&)> request;
    const char* line;
  };
  // The rows run in order on one handler, and some depend on earlier ones. The second hide finds
  // the medium banner already hidden and must still write its line, and the last request comes
  // while the video of the row before is running, hence its different text.
  const Row rows[] = {
      {[](game::Handler& h) { h.LoadInterstitialAd(); }, "ad: interstitial loaded"},
      {[](game::Handler& h) { h.ShowInterstitialAd(); }, "ad: interstitial shown"},
      {[](game::Handler& h) { h.ShowMediumBanner(AdPosition::BottomLeft); }, "ad: medium banner shown (bottom-left)"},
      {[](game::Handler& h) { h.ShowMediumBanner(AdPosition::Center); }, "ad: medium banner shown (center)"},
      {[](game::Handler& h) { h.HideMediumBannerEvent(); }, "ad: medium banner hidden"},
      {[](game::Handler& h) { h.HideMediumBannerEvent(); }, "ad: medium banner hidden"},
      {[](game::Handler& h) { h.Show_SmallBanner1(); }, "ad: small banner 1 shown"},
      {[](game::Handler& h) { h.Show_SmallBanner2(); }, "ad: small banner 2 shown"},
      {[](game::Handler& h) { h.ShowRewardedAdsBoth([] {}); }, "ad: rewarded video shown"},
      {[](game::Handler& h) { h.ShowRewardedAdsBoth([] {}); }, "ad: rewarded video already playing"},
  };
  ASSERT_EQ(game::Handler::Find(), ads);
  for (const Row& row : rows) {
    eng::Log::ClearCapture();
    row.request(*ads);
    // An assertion rather than an expectation, because the next two checks read element 0 and must
    // not run on an empty list.
    ASSERT_EQ(eng::Log::Captured().size(), 1u) << row.line;
    EXPECT_EQ(eng::Log::Captured()[0].text, row.line);
    EXPECT_EQ(eng::Log::Captured()[0].level, eng::LogLevel::Info);
  }
}

TEST_F(DemoAdHandlerTest, BannersShowAtTheirPlacesAndGoWithTheirScreen) {
  ads->ShowMediumBanner(AdPosition::BottomLeft);
  ads->Show_SmallBanner1();
  ads->Show_SmallBanner2();
  eng::SceneObject& medium = *ads->MediumBanner;
  EXPECT_TRUE(medium.activeInHierarchy());
  // In the bottom-left corner, inside the canvas, left of the loading bar (x from -500).
  const eng::Vec2 at = medium.anchoredPosition();
  // The anchored position is taken as the middle of the banner and the canvas as 1920 by 1080
  // around the origin, so its left edge is at -960 and its bottom edge at -540. With the left edge
  // at -960, the right edge stays left of -500 only if the banner is narrower than 460.
  EXPECT_FLOAT_EQ(at.x - medium.size.x / 2, -960);
  EXPECT_FLOAT_EQ(at.y - medium.size.y / 2, -540);
  EXPECT_LT(at.x + medium.size.x / 2, -500);
  EXPECT_LT(ads->SmallBanner1->anchoredPosition().x, 0) << "small banners in the bottom corners";
  EXPECT_GT(ads->SmallBanner2->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(ads->SmallBanner2->anchoredPosition().y - ads->SmallBanner2->size.y / 2, -540);

  Step(30);
  EXPECT_TRUE(medium.activeSelf()) << "banners stay while their screen does";
  ads->HideMediumBannerEvent();
  EXPECT_FALSE(medium.activeSelf());

  // Loading the same scene again counts as leaving the screen. The medium banner was already
  // hidden by request, so only the two small ones can show that the load itself hides them.
  Load("AdTestScene");
  Step();
  EXPECT_FALSE(ads->SmallBanner1->activeSelf());
  EXPECT_FALSE(ads->SmallBanner2->activeSelf());
  EXPECT_EQ(game::Handler::Find(), ads) << "the facade itself lives on";
}

TEST_F(DemoAdHandlerTest, BannersLeaveTheGameTouchesAlone) {
  GameButton();
  // The banner sits at the centre, right over the button, so the tap reaches the button only if
  // the banner does not take touches.
  ads->ShowMediumBanner(AdPosition::Center);
  TapAt({0, 0});
  EXPECT_EQ(gamePresses, 1);
}

TEST_F(DemoAdHandlerTest, AnInterstitialBlocksTouchesUntilItIsClosed) {
  GameButton();
  ads->ShowInterstitialAd();
  TapAt({0, 0});
  EXPECT_EQ(gamePresses, 0) << "the card takes the touch";
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  // The close button is dereferenced below, so a null one has to end the test here.
  ASSERT_NE(cover.close, nullptr);
  Tap(*cover.close);
  EXPECT_FALSE(ads->Interstitial->activeSelf());
  EXPECT_FALSE(game::AdCoveringScreen(*world));
  // The same tap that counted nothing before now counts once, which shows that the card was
  // blocking it and not that the tap missed the button.
  TapAt({0, 0});
  EXPECT_EQ(gamePresses, 1);
}

TEST_F(DemoAdHandlerTest, ARewardedVideoGrantsItsRewardOnceAfterFiveSeconds) {
  // The moment of each grant is stored, not just a count, so that both the number of rewards and
  // their time can be checked.
  std::vector<double> rewards;
  const double start = Now();
  ads->ShowRewardedAdsBoth([&] { rewards.push_back(Now()); });
  EXPECT_EQ(ads->Countdown->Utf8(), "Reward in 5");
  game::AdOnScreen cover = game::AdCoveringScreen(*world);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover.close, nullptr) << "a child waits the video out";
  RunUntil(start + 4.5);
  // The countdown shows the remaining seconds rounded up: after 4.5 s there is 0.5 s left and the
  // text still says 1.
  EXPECT_EQ(ads->Countdown->Utf8(), "Reward in 1");
  EXPECT_TRUE(rewards.empty());
  // Running to twice the length of the video would bring out a second grant.
  RunUntil(start + 10);
  ASSERT_EQ(rewards.size(), 1u);
  // Time moves in frames, so the reward may come up to one frame away from the five-second mark;
  // the tiny extra allows for rounding in the summed time.
  EXPECT_NEAR(rewards[0], start + 5, kDt + 1e-9);
  EXPECT_EQ(ads->Countdown->Utf8(), "Reward earned!");
  cover = game::AdCoveringScreen(*world);
  ASSERT_NE(cover.close, nullptr) << "once earned, the video can be closed";
  Tap(*cover.close);
  EXPECT_FALSE(game::AdCoveringScreen(*world));
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(DemoAdHandlerTest, ClosingTheVideoEarlyGrantsNothing) {
  int rewards = 0;
  ads->ShowRewardedAdsBoth([&] { ++rewards; });
  RunFor(3);
  // The handler's own close button is tapped directly, because AdCoveringScreen reports no close
  // button until the reward is earned.
  Tap(*ads->RewardedClose);
  EXPECT_FALSE(ads->Rewarded->activeSelf());
  EXPECT_TRUE(ads->TooSoon->activeSelf()) << "a picture says the reward waits at the end";
  RunFor(DemoAdHandler::kTooSoonSeconds + kDt);
  EXPECT_FALSE(ads->TooSoon->activeSelf());
  // By now well over five seconds have passed since the request, so a countdown that went on after
  // closing would have paid out.
  RunFor(10);
  EXPECT_EQ(rewards, 0);

  // A new video afterwards counts from 5 again and rewards its own callback only.
  int second = 0;
  ads->ShowRewardedAdsBoth([&] { ++second; });
  RunFor(5 + kDt);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(DemoAdHandlerTest, TheVideoPlaysOnRealTimeWhileTheGameStands) {
  int rewards = 0;
  world->clock().SetTimeScale(0);
  ads->ShowRewardedAdsBoth([&] { ++rewards; });
  // The cast drops a part frame and the two extra steps more than make up for it, so five real
  // seconds have passed although game time stands still.
  Step(static_cast<int>(5 / kDt) + 2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(DemoAdHandlerTest, AVideoOverAnInterstitialIsDealtWithFirst) {
  EXPECT_FALSE(game::AdCoveringScreen(*world));
  ads->ShowInterstitialAd();
  ads->ShowRewardedAdsBoth([] {});
  // The video is drawn over the interstitial, so it is what the child deals with first.
  EXPECT_EQ(game::AdCoveringScreen(*world).card, ads->Rewarded.get());
}

// A full-screen ad asked for while a finger is down waits for it to lift, two
// seconds at the most; one asked for with no finger down shows at once.
TEST_F(DemoAdHandlerTest, AFullScreenAdWaitsForTheFingerToLift) {
  struct Row {
    double liftAfter;  // seconds the finger stays down after the request; <0: never lifts
    double shownAfter;
  };
  // The first row lifts the finger after half a second and expects the ad then; the negative value
  // in the second skips the release, so only the waiting limit can bring the ad up.
  for (const Row row : {Row{0.5, 0.5}, Row{-1, DemoAdHandler::kFingerWaitSeconds}}) {
    eng::Log::ClearCapture();
    PressAt({-600, -300});
    const double asked = Now();
    ads->ShowInterstitialAd();
    EXPECT_FALSE(ads->Interstitial->activeSelf());
    if (row.liftAfter >= 0) {
      RunFor(row.liftAfter);
      ReleaseAt({-600, -300});
    }
    // Three seconds is longer than the waiting limit, so either way the ad has been shown by the
    // end. Exactly one log line then also proves that the request is not carried out twice.
    RunFor(3);
    const auto shown = LogTimes("ad: interstitial shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0] - asked, row.shownAfter, 2 * kDt);
    EXPECT_TRUE(ads->Interstitial->activeSelf());
    // In the second row the finger is still down; it has to lift before the close button can be
    // tapped as a new touch.
    if (row.liftAfter < 0) ReleaseAt({-600, -300});
    // Closing the ad returns the handler to its hidden state, which the next row checks right
    // after its request.
    Tap(*ads->InterstitialClose);
  }
  ads->ShowInterstitialAd();
  EXPECT_TRUE(ads->Interstitial->activeSelf());
}

}  // namespace
