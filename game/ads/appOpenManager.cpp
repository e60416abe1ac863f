/*
 * Keeps one app-open ad ready and swaps it for a new one once it has been used. Start leads to
 * LoadAd, the SDK answers through Loaded, and Loaded stores the ad with its arrival time.
 * ShowAdIfAvailable checks that time, hooks handlers onto the ad and shows it; the closed and
 * failed handlers drop the ad and call LoadAd again.
 */
#include "game/ads/appOpenManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/AdSettings.h"
#include "game/core/KeepFirst.h"

namespace game {

namespace {
constexpr double kFreshHours = 4;
}

void appOpenManager::Start() {
  // A false result means another manager holds the slot, so this copy must not request an ad of
  // its own.
  if (!KeepFirst(instance, *this)) return;
  // The unit has to be swapped before LoadAd, which sends Admob_App_Open with the request.
  if (TestAds) Admob_App_Open = kTestUnit;
  LoadAd();
}

void appOpenManager::LoadAd() {
  eng::Log::Info("load");
  AdRequest request = MobileAds::BuildRequest();
  MobileAds* sdk = MobileAds::Find();
  if (!sdk) {
    // A missing SDK takes the same route as a failed load, so both are logged in one place.
    Loaded(nullptr, AdError{"the mobile ads SDK is not running"});
    return;
  }
  // The answer can arrive after this object is gone; the reference then gives null and the answer
  // is dropped.
  eng::Ref<appOpenManager> self(this);
  sdk->LoadAppOpenAd(Admob_App_Open, _screenOrientation, request,
                     [self](std::shared_ptr<AppOpenAd> loaded, std::optional<AdError> error) {
                       if (appOpenManager* m = self.get()) m->Loaded(std::move(loaded), std::move(error));
                     });
}

void appOpenManager::Loaded(std::shared_ptr<AppOpenAd> loaded, std::optional<AdError> error) {
  // On an error the method leaves before touching ad and loadTime, so both keep their former
  // values.
  if (error) {
    eng::Log::Info("Failed to load the ad. (reason: " + error->message + ")");
    return;
  }
  ad = std::move(loaded);
  eng::Log::Info("App open ad loaded");
  loadTime = eng::W().clock().UtcNow();
}

bool appOpenManager::IsAdAvailable() const {
  if (!ad) return false;
  // The ratio counts in hours and the double keeps fractions: 3 h 30 min gives 3.5 and passes,
  // while exactly 4 does not.
  const std::chrono::duration<double, std::ratio<3600>> age = eng::W().clock().UtcNow() - loadTime;
  return age.count() < kFreshHours;
}

void appOpenManager::showAppOpen() { ShowAdIfAvailable(); }

void appOpenManager::ShowAdIfAvailable() {
  eng::Log::Info("show");
  if (!IsAdAvailable() || isShowingAd) return;
  eng::Ref<appOpenManager> self(this);
  ad->OnAdFullScreenContentClosed += [self] {
    appOpenManager* m = self.get();
    if (!m) return;
    eng::Log::Info("Closed app open ad");
    // Cleared before the new load, so IsAdAvailable answers no until Loaded stores the next ad.
    m->ad = nullptr;
    m->isShowingAd = false;
    m->LoadAd();
  };
  ad->OnAdFullScreenContentFailed += [self](const AdError& error) {
    appOpenManager* m = self.get();
    if (!m) return;
    eng::Log::Info("Failed to present the ad (reason: " + error.message + ")");
    m->ad = nullptr;
    m->LoadAd();
  };
  ad->OnAdFullScreenContentOpened += [self] {
    appOpenManager* m = self.get();
    if (!m) return;
    eng::Log::Info("Displayed app open ad");
    m->isShowingAd = true;
  };
  ad->OnAdImpressionRecorded += [] { eng::Log::Info("Recorded ad impression"); };
  ad->OnAdPaid += [](const AdValue& value) {
    eng::Log::Info("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
  };
  // Hold the ad while it shows: a handler may let go of the field.
  std::shared_ptr<AppOpenAd> showing = ad;
  showing->Show();
}

appOpenManager& PlaceAppOpenManager(eng::World& world) {
  const AdSettings settings = ReadAdSettings();
  eng::SceneObject& obj = world.Create("appOpenManager");
  auto& manager = world.Add<appOpenManager>(obj);
  manager.TestAds = settings.testAds;
  manager.Admob_App_Open = settings.appOpenUnit;
  manager._screenOrientation = ScreenOrientation::LandscapeLeft;
  return manager;
}

}  // namespace game
