#pragma once
// The demo advertising facade: clearly labelled placeholder ads instead of an
// ad network. Banners show at their places (they go with the scene that asked
// for them), an interstitial card waits for its close button, and a rewarded
// "video" counts down 5 s of real time and then grants its reward once;
// closing it earlier grants nothing. Every request writes one line of its own.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "engine/ui/Text.h"
#include "game/ads/Handler.h"

namespace eng {
class World;
}

namespace game {

class DemoAdHandler : public Handler {
 public:
  static constexpr const char* kKind = "Handler";
  const char* KindName() const override { return kKind; }
  static constexpr int kVideoSeconds = 5;
  static constexpr double kFingerWaitSeconds = 2;

  eng::Ref<eng::SceneObject> SmallBanner1{"SmallBanner1"};
  eng::Ref<eng::SceneObject> SmallBanner2{"SmallBanner2"};
  eng::Ref<eng::SceneObject> MediumBanner{"MediumBanner"};
  eng::Ref<eng::SceneObject> Interstitial{"InterstitialAd"};
  eng::Ref<eng::SceneObject> InterstitialClose{"InterstitialAdClose"};
  eng::Ref<eng::SceneObject> Rewarded{"RewardedAd"};
  eng::Ref<eng::SceneObject> RewardedClose{"RewardedAdClose"};
  eng::Ref<eng::Text> Countdown{"RewardedAdCountdown"};
  // Shown a moment when the video is closed before its end: the reward comes only at the end.
  eng::Ref<eng::SceneObject> TooSoon{"RewardedAdTooSoon"};
  static constexpr double kTooSoonSeconds = 2.5;

  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  void ShowMediumBanner(AdPosition position) override;
  void HideMediumBannerEvent() override;
  void Show_SmallBanner1() override;
  void Show_SmallBanner2() override;
  void ShowRewardedAdsBoth(std::function<void()> reward) override;

  void Update() override;
  void CloseInterstitial();
  void CloseRewarded();
  // A rewarded video is on screen and its reward is not yet granted.
  bool VideoCountingDown() const;

 private:
  eng::Step PlayVideo(int run);
  eng::Step ShowTooSoon(int run);
  // Runs `show` once no finger is down, or after kFingerWaitSeconds of real
  // time at the most, so a full-screen ad never lands in the middle of a drag.
  eng::Step WhenFingerLifts(std::function<void()> show);
  void Present(std::function<void()> show);
  void ShowBanner(eng::SceneObject& banner, int& scene);
  std::function<void()> reward_;
  int videoRun_ = 0;
  bool rewardGranted_ = false;
  int small1Scene_ = 0, small2Scene_ = 0, mediumScene_ = 0;
};

// The facade on a canvas of its own above the game, kept for the whole run.
DemoAdHandler& PlaceDemoAdHandler(eng::World& world);

// Anchored centre of a w x h banner at a position of the canvas edge.
eng::Vec2 BannerPlace(AdPosition position, eng::Vec2 size);
const char* AdPositionName(AdPosition position);

}  // namespace game
