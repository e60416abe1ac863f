#pragma once
// The persistent service that, when asked, switches an advertising overlay
// (its canvas and the overlay content) on for 3 s and off again. The first
// manager that starts is the one for the run; later copies remove themselves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"

namespace eng {
class World;
}

namespace game {

class adsManager : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "adsManager";
  const char* KindName() const override { return kKind; }

  static inline eng::Ref<adsManager> instance{"adsManager.instance"};

  eng::Ref<eng::SceneObject> canvasObject{"canvasObject"};
  eng::Ref<eng::SceneObject> adsObject{"adsObject"};

  void Start() override;
  // Overlay on for 3 s: of real time when pausePanel (it ends even while game
  // time stands still), else of game time.
  void showInterstitial_Pause(bool pausePanel);

 private:
  eng::Step RealTimeWait();
  eng::Step GameTimeWait();
  void OverlayOff();
};

// A manager with its overlay (a canvas above the game and a placeholder
// interstitial that blocks touches), as a root object of the scene being built.
adsManager& PlaceAdsManager(eng::World& world);

}  // namespace game
