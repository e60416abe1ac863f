#pragma once
// The mobile ads SDK simulated: a load completes after 0.5 s of real time with
// a placeholder app-open ad, and showing it brings up a full-screen card that
// the player dismisses with its close button. Tests make loads or
// presentations fail by setting an error message.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "game/ads/MobileAds.h"

namespace eng {
class World;
}

namespace game {

class SimulatedMobileAds : public MobileAds {
 public:
  static constexpr const char* kKind = "MobileAds";
  const char* KindName() const override { return kKind; }

  double loadSeconds = 0.5;
  std::string loadError;     // when set, every load fails with this message
  std::string presentError;  // when set, every show fails to present with this message
  AdValue paid{"USD", 1500};  // what each impression earns

  eng::Ref<eng::SceneObject> AdScreen{"AppOpenAd"};
  eng::Ref<eng::SceneObject> AdClose{"AppOpenAdClose"};

  void LoadAppOpenAd(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                     AppOpenLoaded done) override;
  // The last unit a load was asked for.
  const std::string& lastUnit() const { return lastUnit_; }

  // The ad's side: put it on screen, or report why not.
  void Present(const std::shared_ptr<AppOpenAd>& ad);
  // The close button.
  void Dismiss();
  bool Showing() const { return onScreen_ != nullptr; }

 private:
  eng::Step CompleteLoad(std::string unit, AppOpenLoaded done);
  std::shared_ptr<AppOpenAd> onScreen_;
  std::string lastUnit_;
};

// The SDK on a canvas of its own above everything, kept for the whole run.
SimulatedMobileAds& PlaceSimulatedMobileAds(eng::World& world);

}  // namespace game
