#pragma once
// Makes a hint alive: target rings pulse, pointing hands nudge (rub) or tap in
// place, and the ring under a tapping finger ripples out. Pure decoration: it
// only moves the hint's own scale, alpha or a small offset and never touches game state.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PulseHint : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "PulseHint";
  const char* KindName() const override { return kKind; }
  enum class Mode { Pulse, Nudge, Tap, Ripple };
  Mode mode = Mode::Pulse;
  float period = 0.9f;
  void OnEnable() override;
  void Update() override;

 private:
  float phase_ = 0;
  eng::Vec2 base_{};
  bool haveBase_ = false;
};

}  // namespace game
