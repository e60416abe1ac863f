#pragma once
// The splash: fills its bar in 5 s, asks the app-open manager once for an ad
// when the bar passes 85 %, and loads the scene at build index 1 (the main
// menu) when the bar is full, straight, not through the loading screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class SaplashCode : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "SaplashCode";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::Image> LoadingTop{"LoadingTop"};
  bool oneTime = false;  // the app-open request has been made
  bool single = false;   // the load of the next scene has been requested

  void Start() override;
  void Update() override;
};

}  // namespace game
