/*
 * Finds the object a pointer event goes to by climbing from a starting object through its parents,
 * and works out the canvas point at which to aim for an object.
 */
#include "engine/ui/PointerTargets.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"

namespace eng {

namespace {
bool Takes(const SceneObject& obj, unsigned mask) {
  for (Component* c : obj.components())
    if (c->IsBehaviour() && c->IsLive() && (static_cast<Behaviour*>(c)->PointerEvents() & mask)) return true;
  return false;
}
}  // namespace

SceneObject* NearestTaking(SceneObject* obj, unsigned mask) {
  for (; obj; obj = obj->parent())
    if (Takes(*obj, mask)) return obj;
  return nullptr;
}

// A live button that is not interactable still ends the climb, so no button above it is found.
SceneObject* NearestButton(SceneObject* obj) {
  for (; obj; obj = obj->parent())
    if (auto* b = obj->Get<Button>(); b && b->IsLive()) return obj;
  return nullptr;
}

Vec2 CanvasCentre(const SceneObject& obj, Vec2 offset) {
  // Pivot 0 and width 200 put the centre at x = 100.
  const Vec2 centre{(0.5f - obj.pivot.x) * obj.size.x + offset.x, (0.5f - obj.pivot.y) * obj.size.y + offset.y};
  return obj.WorldMatrix().Apply(centre) * kPixelsPerUnit;
}

}  // namespace eng
