/*
 * Fills the bar by a fifth of the frame time per update; flags keep the ad request and the scene
 * load from repeating.
 */
#include "game/shell/SaplashCode.h"

#include "engine/scene/World.h"
#include "game/ads/appOpenManager.h"

namespace game {

void SaplashCode::Start() { LoadingTop->SetFillAmount(0); }

void SaplashCode::Update() {
  eng::Image& bar = *LoadingTop;
  if (bar.fillAmount() < 1) {
    bar.SetFillAmount(bar.fillAmount() + static_cast<float>(eng::W().clock().deltaTime()) * 0.2f);
    if (bar.fillAmount() >= 0.85f && !oneTime) {
      if (appOpenManager* ads = appOpenManager::instance.get()) ads->showAppOpen();
      oneTime = true;
    }
  } else if (!single) {
    // Reached one update after the bar fills, never in the same one.
    eng::W().LoadScene(1);
    single = true;
  }
}

}  // namespace game
