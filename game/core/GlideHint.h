#pragma once
// A drag hint that shows the gesture: the pointing hand glides from where it
// was placed to a target point, rests there a moment and starts again. Pure
// decoration: it only moves its own object while active.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The fingertip of the pointing-hand picture, from the picture's centre.
inline constexpr eng::Vec2 kPointingFingertip{-77, 14};

class GlideHint : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "GlideHint";
  const char* KindName() const override { return kKind; }

  eng::Vec2 to{};          // anchored position the hand glides to
  float glideSeconds = 1.2f;
  float restSeconds = 0.5f;

  void OnEnable() override;
  void Update() override;

 private:
  eng::Vec2 from_{};
  bool haveFrom_ = false;
  float phase_ = 0;
};

}  // namespace game
