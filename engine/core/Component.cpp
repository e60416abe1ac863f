/*
 * Combines a component's own flags with its owner's state into one liveness test, and reports a
 * behaviour's actual enable changes to the current ObjectTable.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ObjectTable.h"

namespace eng {

bool Component::IsLive() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  OnEnabledChanged(on);
}

void Behaviour::OnEnabledChanged(bool now) {
  if (ObjectTable* w = CurrentObjectTable()) w->EnabledChanged(*this, now);
}

}  // namespace eng
