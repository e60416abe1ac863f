/*
 * Works out from the live scene objects which ad is on top, keeping no state between calls. The
 * sources are tried in a fixed order and the first active card wins, so a lower one is reported
 * only when those above it are down.
 */
#include "game/ads/AdCover.h"

#include "engine/scene/World.h"
#include "game/ads/DemoAdHandler.h"
#include "game/ads/SimulatedMobileAds.h"
#include "game/ads/adsManager.h"
#include "game/ads/lockedMode.h"

namespace game {

namespace {
bool Shown(const eng::SceneObject* obj) { return obj && obj->activeInHierarchy(); }
}  // namespace

AdOnScreen AdCoveringScreen(eng::World& world) {
  // Top layer first: the app-open ad, then the facade's cards, then the overlay.
  if (auto* sdk = world.FindObjectOfType<SimulatedMobileAds>(); sdk && Shown(sdk->AdScreen.get()))
    return {sdk->AdScreen.get(), sdk->AdClose.get()};
  if (auto* ads = world.FindObjectOfType<DemoAdHandler>()) {
    // While the countdown runs the button is withheld, because CloseRewarded would then drop the
    // reward.
    if (Shown(ads->Rewarded.get()))
      return {ads->Rewarded.get(), ads->VideoCountingDown() ? nullptr : ads->RewardedClose.get()};
    if (Shown(ads->Interstitial.get())) return {ads->Interstitial.get(), ads->InterstitialClose.get()};
  }
  if (auto* manager = world.FindObjectOfType<adsManager>(); manager && Shown(manager->adsObject.get()))
    return {manager->adsObject.get(), nullptr};
  return {};
}

eng::SceneObject* ModeLockShown(eng::World& world) {
  auto* lock = world.FindObjectOfType<lockedMode>();
  return lock ? &lock->owner() : nullptr;
}

}  // namespace game
