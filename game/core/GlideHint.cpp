#include "game/core/GlideHint.h"

#include "engine/scene/World.h"

namespace game {

void GlideHint::OnEnable() {
  phase_ = 0;
  if (!haveFrom_) {
    from_ = owner().anchoredPosition();
    haveFrom_ = true;
  }
  owner().SetAnchoredPosition(from_);
}

void GlideHint::Update() {
  const float cycle = glideSeconds + restSeconds;
  if (cycle <= 0) return;
  phase_ += static_cast<float>(eng::W().clock().deltaTime());
  while (phase_ >= cycle) phase_ -= cycle;
  const float p = phase_ < glideSeconds ? phase_ / glideSeconds : 1.0f;
  // Ease out, so the hand slows as it reaches the target like a finger would.
  const float e = 1.0f - (1.0f - p) * (1.0f - p);
  owner().SetAnchoredPosition(from_ + (to - from_) * e);
}

}  // namespace game
