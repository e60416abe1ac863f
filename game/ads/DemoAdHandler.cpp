#include "game/ads/DemoAdHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdCards.h"
#include "game/lang/Wording.h"

namespace game {

namespace {

constexpr eng::Vec2 kSmallSize{640, 100};
// The medium banner is drawn smaller than its art, so at bottom-left it stays
// clear of the loading bar.
constexpr eng::Vec2 kMediumSize{450, 375};

struct PositionRow {
  AdPosition position;
  const char* name;
  float x, y;  // -1 left / bottom edge, 0 centre, 1 right / top edge
};

constexpr PositionRow kPositions[] = {
    {AdPosition::Top, "top", 0, 1},
    {AdPosition::Bottom, "bottom", 0, -1},
    {AdPosition::TopLeft, "top-left", -1, 1},
    {AdPosition::TopRight, "top-right", 1, 1},
    {AdPosition::BottomLeft, "bottom-left", -1, -1},
    {AdPosition::BottomRight, "bottom-right", 1, -1},
    {AdPosition::Center, "center", 0, 0},
};

const PositionRow& RowOf(AdPosition position) {
  for (const PositionRow& row : kPositions)
    if (row.position == position) return row;
  return kPositions[6];
}

}  // namespace

eng::Vec2 BannerPlace(AdPosition position, eng::Vec2 size) {
  const PositionRow& row = RowOf(position);
  return {row.x * (eng::kCanvasWidth - size.x) / 2, row.y * (eng::kCanvasHeight - size.y) / 2};
}

const char* AdPositionName(AdPosition position) { return RowOf(position).name; }

// ---------------------------------------------------------------- requests

void DemoAdHandler::LoadInterstitialAd() { eng::Log::Info("ad: interstitial loaded"); }

void DemoAdHandler::ShowInterstitialAd() {
  eng::Ref<DemoAdHandler> self(this);
  Present([self] {
    eng::Log::Info("ad: interstitial shown");
    self->Interstitial->SetActive(true);
  });
}

void DemoAdHandler::Present(std::function<void()> show) {
  if (!eng::W().pointer().down()) {
    show();
    return;
  }
  eng::W().StartStep(*this, WhenFingerLifts(std::move(show)));
}

eng::Step DemoAdHandler::WhenFingerLifts(std::function<void()> show) {
  const double until = eng::W().clock().realTime() + kFingerWaitSeconds;
  while (eng::W().pointer().down() && eng::W().clock().realTime() < until) co_await eng::NextFrame();
  show();
}

void DemoAdHandler::ShowMediumBanner(AdPosition position) {
  eng::Log::Info(std::string("ad: medium banner shown (") + AdPositionName(position) + ")");
  MediumBanner->SetAnchoredPosition(BannerPlace(position, MediumBanner->size));
  ShowBanner(*MediumBanner, mediumScene_);
}

void DemoAdHandler::HideMediumBannerEvent() {
  eng::Log::Info("ad: medium banner hidden");
  MediumBanner->SetActive(false);
}

void DemoAdHandler::Show_SmallBanner1() {
  eng::Log::Info("ad: small banner 1 shown");
  ShowBanner(*SmallBanner1, small1Scene_);
}

void DemoAdHandler::Show_SmallBanner2() {
  eng::Log::Info("ad: small banner 2 shown");
  ShowBanner(*SmallBanner2, small2Scene_);
}

void DemoAdHandler::ShowRewardedAdsBoth(std::function<void()> reward) {
  if (VideoCountingDown()) {
    // A second press while the video plays changes nothing: one video, one reward.
    eng::Log::Info("ad: rewarded video already playing");
    return;
  }
  eng::Ref<DemoAdHandler> self(this);
  Present([self, reward = std::move(reward)]() mutable {
    DemoAdHandler& ads = *self;
    eng::Log::Info("ad: rewarded video shown");
    ads.reward_ = std::move(reward);
    ads.rewardGranted_ = false;
    ads.Rewarded->SetActive(true);
    eng::W().StartStep(ads, ads.PlayVideo(++ads.videoRun_));
  });
}

// ---------------------------------------------------------------- on screen

void DemoAdHandler::ShowBanner(eng::SceneObject& banner, int& scene) {
  banner.SetActive(true);
  scene = eng::W().sceneId();
}

void DemoAdHandler::Update() {
  // Banners belong to the screen that asked for them.
  const int now = eng::W().sceneId();
  if (small1Scene_ != now) SmallBanner1->SetActive(false);
  if (small2Scene_ != now) SmallBanner2->SetActive(false);
  if (mediumScene_ != now) MediumBanner->SetActive(false);
}

eng::Step DemoAdHandler::PlayVideo(int run) {
  for (int left = kVideoSeconds; left > 0; --left) {
    // TRANSLATORS: counts down the seconds (5, 4, ... 1) until the reward.
    Say(*Countdown, N_("Reward in %d"), left);
    // Real time: a video plays on even while the game's time stands still.
    co_await eng::RealSeconds(1);
    if (run != videoRun_) co_return;
  }
  Say(*Countdown, N_("Reward earned!"));
  rewardGranted_ = true;
  std::function<void()> reward = std::move(reward_);
  reward_ = nullptr;
  if (reward) reward();
}

bool DemoAdHandler::VideoCountingDown() const {
  const eng::SceneObject* video = Rewarded.get();
  return video && video->activeSelf() && !rewardGranted_;
}

void DemoAdHandler::CloseInterstitial() { Interstitial->SetActive(false); }

void DemoAdHandler::CloseRewarded() {
  const bool early = VideoCountingDown();
  ++videoRun_;  // ends a countdown still running: an early close earns nothing
  reward_ = nullptr;
  Rewarded->SetActive(false);
  if (!early) return;
  TooSoon->SetActive(true);
  eng::W().StartStep(*this, ShowTooSoon(videoRun_));
}

eng::Step DemoAdHandler::ShowTooSoon(int run) {
  co_await eng::RealSeconds(kTooSoonSeconds);
  // A new video since then has its own notice to give.
  if (run == videoRun_) TooSoon->SetActive(false);
}

// ---------------------------------------------------------------- content

namespace {

// A small video picture whose track is only partly filled, its star at the far
// end: the reward waits at the end of the video. Touches pass through it.
eng::SceneObject& BuildTooSoonNotice(eng::World& world, eng::SceneObject& layer) {
  eng::SceneObject& notice = AdPicture(world, layer, "RewardedAdTooSoon", "ad_video", {0, 0}, {960, 540}, false);
  AdPicture(world, notice, "RewardedAdTooSoonBar", "bar_back", {0, -190}, {640, 56}, false);
  eng::SceneObject& fill = AdPicture(world, notice, "RewardedAdTooSoonFill", "bar_fill", {0, -190}, {620, 40}, false);
  auto& part = fill.Need<eng::Image>();
  part.fillMethod = eng::FillMethod::Horizontal;
  part.SetFillAmount(0.35f);
  AdPicture(world, notice, "RewardedAdTooSoonStar", "star", {340, -190}, {110, 110}, false);
  AdLabel(world, notice, "RewardedAdTooSoonText", N_("Watch it to the end for the reward!"), {0, 165}, {880, 70}, 48);
  notice.SetActive(false);
  return notice;
}

}  // namespace

DemoAdHandler& PlaceDemoAdHandler(eng::World& world) {
  eng::SceneObject& layer = AdLayer(world, "AdHandler", kAdFacadeLayer);
  auto& ads = world.Add<DemoAdHandler>(layer);
  eng::Ref<DemoAdHandler> self(&ads);

  // Banners keep their hands off the game's touches.
  // Bottom corners: clear of titles, logos and the corner buttons of every screen.
  eng::SceneObject& small1 = AdPicture(world, layer, "SmallBanner1", "ad_banner_small",
                                       BannerPlace(AdPosition::BottomLeft, kSmallSize), kSmallSize, false);
  AdLabel(world, small1, "SmallBanner1Text", N_("Demo banner ad"), {40, 0}, {480, 70}, 40);
  eng::SceneObject& small2 = AdPicture(world, layer, "SmallBanner2", "ad_banner_small",
                                       BannerPlace(AdPosition::BottomRight, kSmallSize), kSmallSize, false);
  AdLabel(world, small2, "SmallBanner2Text", N_("Demo banner ad"), {40, 0}, {480, 70}, 40);
  eng::SceneObject& medium = AdPicture(world, layer, "MediumBanner", "ad_banner_medium",
                                       BannerPlace(AdPosition::BottomLeft, kMediumSize), kMediumSize, false);
  // TRANSLATORS: the small label on a placeholder banner; keep it very short.
  AdLabel(world, medium, "MediumBannerText", NC_("banner label", "Demo ad"), {0, -135}, {380, 60}, 40);

  // TRANSLATORS: the big title of a full-screen placeholder advert.
  FullScreenAd inter = BuildFullScreenAd(world, layer, "InterstitialAd", "ad_interstitial", NC_("ad title", "Demo ad"),
                                         [self] { self->CloseInterstitial(); });
  AdLabel(world, *inter.card, "InterstitialAdNote", N_("A real advert would show here."), {0, -250}, {1100, 80}, 48);
  FullScreenAd video = BuildFullScreenAd(world, layer, "RewardedAd", "ad_video", N_("Demo video ad"),
                                         [self] { self->CloseRewarded(); });
  eng::Text& countdown = AdLabel(world, *video.card, "RewardedAdCountdown", "", {0, -230}, {900, 90}, 64);

  for (eng::SceneObject* banner : {&small1, &small2, &medium}) banner->SetActive(false);
  ads.SmallBanner1 = &small1;
  ads.SmallBanner2 = &small2;
  ads.MediumBanner = &medium;
  ads.Interstitial = inter.screen;
  ads.InterstitialClose = inter.close;
  ads.Rewarded = video.screen;
  ads.TooSoon = &BuildTooSoonNotice(world, layer);
  ads.RewardedClose = video.close;
  ads.Countdown = &countdown;
  return ads;
}

}  // namespace game
