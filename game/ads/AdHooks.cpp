/*
 * Passes enable and disable callbacks on to the ads object present at that moment; with none, the
 * request is dropped, though CountingHook still counts.
 */
#include "game/ads/AdHooks.h"

#include <algorithm>

#include "game/ads/Handler.h"
#include "game/ads/adsManager.h"

namespace game {

void showInterstitial::OnEnable() {
  if (adsManager* ads = adsManager::instance.get()) ads->showInterstitial_Pause(false);
}

void CountingHook::OnEnable() {
  ++count;
  // With thresholds 3, 5 and 7, a count of 4 returns below.
  const std::span<const int> at = Thresholds();
  if (std::find(at.begin(), at.end(), count) == at.end()) return;
  if (adsManager* ads = adsManager::instance.get()) ads->showInterstitial_Pause(false);
}

void callingAdsFun::OnEnable() {
  if (Handler* ads = Handler::Find()) ads->LoadInterstitialAd();
}

void callingAdsFun::OnDisable() {
  if (Handler* ads = Handler::Find()) ads->ShowInterstitialAd();
}

}  // namespace game
