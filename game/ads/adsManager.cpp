#include "game/ads/adsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdCards.h"
#include "game/core/KeepFirst.h"
#include "game/lang/Wording.h"

namespace game {

namespace {
constexpr double kOverlaySeconds = 3;
// TRANSLATORS: the seconds left before a full-screen advert goes away (3, 2, 1); a number alone.
constexpr Msg kSecondsLeft = N_("%d");

// The overlay content writes one line each time it comes up, so runs show when
// the game asked for it.
class AdOverlayCard : public eng::Behaviour {
 public:
  const char* KindName() const override { return "AdOverlayCard"; }
  void OnEnable() override { eng::Log::Info("ad: interstitial overlay shown"); }
};

// A ring that empties, with the seconds left in it, over the time the overlay
// stays: a child sees that it goes away by itself. It counts real time while
// the game's time stands still (the overlay then ends on real time too).
class AdCountdownRing : public eng::Behaviour {
 public:
  const char* KindName() const override { return "AdCountdownRing"; }
  eng::Ref<eng::Text> number{"number"};
  void OnEnable() override {
    left_ = kOverlaySeconds;
    Show();
  }
  void Update() override {
    const eng::Clock& c = eng::W().clock();
    left_ -= c.timeScale() > 0 ? c.deltaTime() : c.realDeltaTime();
    Show();
  }

 private:
  void Show() {
    const double left = std::max(left_, 0.0);
    owner().Need<eng::Image>().SetFillAmount(static_cast<float>(left / kOverlaySeconds));
    const int whole = static_cast<int>(std::ceil(left));
    if (whole == shown_) return;
    shown_ = whole;
    Say(*number, kSecondsLeft, whole);
  }
  double left_ = kOverlaySeconds;
  int shown_ = -1;
};
}  // namespace

void adsManager::Start() {
  KeepFirst(instance, *this);
}

void adsManager::showInterstitial_Pause(bool pausePanel) {
  canvasObject->SetActive(true);
  adsObject->SetActive(true);
  eng::W().StartStep(*this, pausePanel ? RealTimeWait() : GameTimeWait());
}

eng::Step adsManager::RealTimeWait() {
  co_await eng::RealSeconds(kOverlaySeconds);
  OverlayOff();
}

eng::Step adsManager::GameTimeWait() {
  co_await eng::Seconds(kOverlaySeconds);
  OverlayOff();
}

void adsManager::OverlayOff() {
  canvasObject->SetActive(false);
  adsObject->SetActive(false);
}

adsManager& PlaceAdsManager(eng::World& world) {
  eng::SceneObject& root = world.Create("adsManager");
  // The overlay canvas is a child, so switching it off leaves the manager running.
  eng::SceneObject& canvas = world.Create("AdsCanvas", &root);
  canvas.size = {eng::kCanvasWidth, eng::kCanvasHeight};
  canvas.localScale = {1 / eng::kPixelsPerUnit, 1 / eng::kPixelsPerUnit, 1};
  world.Add<eng::Canvas>(canvas).sortingOrder = kAdOverlayLayer;
  FullScreenAd overlay = BuildFullScreenAd(world, canvas, "AdsObject", "ad_interstitial", NC_("ad title", "Demo ad"), nullptr);
  AdLabel(world, *overlay.card, "AdsObjectNote", N_("A real advert would show here."), {0, -250}, {1100, 80}, 48);
  world.Add<AdOverlayCard>(*overlay.screen);
  eng::SceneObject& ring = AdPicture(world, *overlay.card, "AdsObjectCountdown", "hint_ring", {640, -320}, {170, 170}, false);
  auto& fill = ring.Need<eng::Image>();
  fill.fillMethod = eng::FillMethod::Radial360;
  fill.color = {1, 1, 1, 1};
  auto& countdown = world.Add<AdCountdownRing>(ring);
  countdown.number = &AdLabel(world, ring, "AdsObjectCountdownNumber", kSecondsLeft, {0, 0}, {120, 100}, 64);
  Say(*countdown.number, kSecondsLeft, static_cast<int>(kOverlaySeconds));
  canvas.SetActive(false);

  auto& manager = world.Add<adsManager>(root);
  manager.canvasObject = &canvas;
  manager.adsObject = overlay.screen;
  return manager;
}

}  // namespace game
