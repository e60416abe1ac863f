#include "game/core/PulseHint.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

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
  // Share of the current cycle, 0 to 1: a tap presses in its first fifth.
  const float f = phase_ / period - std::floor(phase_ / period);
  const float press = f < 0.2f ? std::sin(f / 0.2f * 3.1415927f) : 0.0f;
  switch (mode) {
    case Mode::Pulse: {
      const float s = 1.0f + 0.08f * w;
      o.localScale = {s, s, 1};
      break;
    }
    case Mode::Nudge:
      // The hand rubs toward what it points at (left), then back.
      o.SetAnchoredPosition({base_.x - 18.0f * (0.5f + 0.5f * w), base_.y});
      break;
    case Mode::Tap:
      // The fingertip presses down in place and lifts again.
      o.SetAnchoredPosition({base_.x - 6.0f * press, base_.y - 12.0f * press});
      o.localScale = {1 - 0.06f * press, 1 - 0.06f * press, 1};
      break;
    case Mode::Ripple:
      // A ring grows out from the press and fades.
      o.localScale = {0.5f + f, 0.5f + f, 1};
      if (auto* img = o.Get<eng::Image>()) img->color.a = 1 - f;
      break;
  }
}

}  // namespace game
