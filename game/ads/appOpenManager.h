#pragma once
// The app-open ad manager: a persistent service that loads an app-open ad
// through the mobile ads SDK as soon as it starts, treats it as usable for
// less than 4 hours after loading, shows it when the splash asks, and loads
// the next one after each show.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/MobileAds.h"

namespace eng {
class World;
}

namespace game {

class appOpenManager : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "appOpenManager";
  const char* KindName() const override { return kKind; }
  // The SDK's published test unit for app-open ads.
  static constexpr const char* kTestUnit = "ca-app-pub-3940256099942544/3419835294";

  static inline eng::Ref<appOpenManager> instance{"appOpenManager.instance"};

  bool TestAds = false;
  std::string Admob_App_Open;
  ScreenOrientation _screenOrientation = ScreenOrientation::LandscapeLeft;

  void Start() override;
  // The entry for the splash; the same as ShowAdIfAvailable.
  void showAppOpen();
  void ShowAdIfAvailable();
  void LoadAd();
  bool IsAdAvailable() const;

  bool isShowing() const { return isShowingAd; }
  bool hasAd() const { return ad != nullptr; }

 private:
  void Loaded(std::shared_ptr<AppOpenAd> loaded, std::optional<AdError> error);
  std::shared_ptr<AppOpenAd> ad;
  bool isShowingAd = false;
  std::chrono::system_clock::time_point loadTime{};
};

// The manager with the settings of this build (unit and test switch), as a
// root object of the scene being built.
appOpenManager& PlaceAppOpenManager(eng::World& world);

}  // namespace game
