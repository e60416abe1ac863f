#include "game/ads/adsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdCards.h"
#include "game/core/KeepFirst.h"

namespace game {

namespace {
constexpr double kOverlaySeconds = 3;

// The overlay content writes one line each time it comes up, so runs show when
// the game asked for it.
class AdOverlayCard : public eng::Behaviour {
 public:
  const char* KindName() const override { return "AdOverlayCard"; }
  void OnEnable() override { eng::Log::Info("ad: interstitial overlay shown"); }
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
  canvas.SetActive(false);

  auto& manager = world.Add<adsManager>(root);
  manager.canvasObject = &canvas;
  manager.adsObject = overlay.screen;
  return manager;
}

}  // namespace game
