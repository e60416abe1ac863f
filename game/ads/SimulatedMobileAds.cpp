/*
 * Plays an app-open ad from load to dismissal without a network. LoadAppOpenAd starts a timed step
 * that hands the caller an ad or an error. The ad's Show passes itself to Present, which brings up
 * the card and raises the ad's events; Dismiss takes the card down and raises the closed event.
 * Handlers must be added before Show, because Present raises its events within that call.
 */
#include "game/ads/SimulatedMobileAds.h"

#include "engine/scene/World.h"
#include "game/ads/AdCards.h"

namespace game {

namespace {

class SimulatedAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<SimulatedAppOpenAd> {
 public:
  explicit SimulatedAppOpenAd(SimulatedMobileAds& sdk) : sdk_(&sdk) {}
  void Show() override {
    SimulatedMobileAds* sdk = sdk_.get();
    if (!sdk) {
      OnAdFullScreenContentFailed.Raise(AdError{"The ads SDK is not running."});
      return;
    }
    if (shown_) {
      OnAdFullScreenContentFailed.Raise(AdError{"The ad has already been shown."});
      return;
    }
    // Set before Present, so an ad that fails to present is spent too, and a second Show reports
    // it as already shown.
    shown_ = true;
    sdk->Present(shared_from_this());
  }

 private:
  eng::Ref<SimulatedMobileAds> sdk_;
  bool shown_ = false;
};

}  // namespace

MobileAds* MobileAds::Find() { return eng::W().FindObjectOfType<MobileAds>(); }

void SimulatedMobileAds::LoadAppOpenAd(const std::string& unit, ScreenOrientation, const AdRequest&,
                                       AppOpenLoaded done) {
  lastUnit_ = unit;
  eng::W().StartStep(*this, CompleteLoad(unit, std::move(done)));
}

// Both parameters are taken by value because the step uses them after the wait, when the caller's
// own may be gone.
eng::Step SimulatedMobileAds::CompleteLoad(std::string unit, AppOpenLoaded done) {
  // Real time, as a network answers whatever the game's time does.
  co_await eng::RealSeconds(loadSeconds);
  if (!loadError.empty()) {
    done(nullptr, AdError{loadError});
  } else if (unit.empty()) {
    done(nullptr, AdError{"No ad unit ID was given."});
  } else {
    done(std::make_shared<SimulatedAppOpenAd>(*this), std::nullopt);
  }
}

void SimulatedMobileAds::Present(const std::shared_ptr<AppOpenAd>& ad) {
  if (!presentError.empty()) {
    ad->OnAdFullScreenContentFailed.Raise(AdError{presentError});
    return;
  }
  if (onScreen_) {
    ad->OnAdFullScreenContentFailed.Raise(AdError{"Another full-screen ad is already showing."});
    return;
  }
  // This shared pointer keeps the ad alive until Dismiss, even if the caller lets go of it.
  onScreen_ = ad;
  AdScreen->SetActive(true);
  ad->OnAdFullScreenContentOpened.Raise();
  ad->OnAdImpressionRecorded.Raise();
  ad->OnAdPaid.Raise(paid);
}

void SimulatedMobileAds::Dismiss() {
  if (!onScreen_) return;
  // The slot is emptied before the closed event, so a handler can show another ad at once.
  std::shared_ptr<AppOpenAd> ad = std::move(onScreen_);
  onScreen_ = nullptr;
  AdScreen->SetActive(false);
  ad->OnAdFullScreenContentClosed.Raise();
}

SimulatedMobileAds& PlaceSimulatedMobileAds(eng::World& world) {
  eng::SceneObject& layer = AdLayer(world, "MobileAds", kAppOpenAdLayer);
  auto& sdk = world.Add<SimulatedMobileAds>(layer);
  eng::Ref<SimulatedMobileAds> self(&sdk);
  FullScreenAd ad = BuildFullScreenAd(world, layer, "AppOpenAd", "ad_interstitial", N_("Demo app-open ad"),
                                      [self] { self->Dismiss(); });
  AdLabel(world, *ad.card, "AppOpenAdNote", N_("Close it to start playing."), {0, -250}, {1100, 80}, 48);
  sdk.AdScreen = ad.screen;
  sdk.AdClose = ad.close;
  return sdk;
}

}  // namespace game
