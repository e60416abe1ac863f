#include "game/core/PulseHint.h"

#include <cmath>

#include "engine/scene/World.h"

namespace game {

void PulseHint::OnEnable() {
  phase_ = 0;
  if (!haveBase_) {
    base_ = owner().anchoredPosition();
    haveBase_ = true;
  }
}

void PulseHint::Update() {
  phase_ += static_cast<float>(eng::W().clock().deltaTime());
  const float w = std::sin(phase_ / period * 6.2831853f);
  eng::SceneObject& o = owner();
  if (mode == Mode::Pulse) {
    const float s = 1.0f + 0.08f * w;
    o.localScale = {s, s, 1};
  } else {
    // The hand nudges toward what it points at (left), then back.
    o.SetAnchoredPosition({base_.x - 18.0f * (0.5f + 0.5f * w), base_.y});
  }
}

}  // namespace game
