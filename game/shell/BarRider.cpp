/*
 * Interpolates the owner's x: from -440 to 440, fill 0.25 gives -220.
 */
#include "game/shell/BarRider.h"

#include "engine/core/SceneObject.h"

namespace game {

void BarRider::Update() {
  eng::SceneObject& o = owner();
  o.localPosition.x = left + (right - left) * bar->fillAmount();
}

}  // namespace game
