#include "game/levels/hand/CreamRubbing.h"

#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {

// The object whose rubbing a pointer over `hit` would reach (the router's rule: nearest up the hierarchy).
const eng::SceneObject* RubbedAt(const eng::SceneObject* hit) {
  for (; hit; hit = hit->parent())
    if (hit->Get<CreamRubbing>()) return hit;
  return nullptr;
}

}  // namespace

// The press started on this image: it gets every move of the drag, but is
// rubbed only by the moves that are over it (the others go to the image below the finger).
void CreamRubbing::OnDrag(const eng::PointerEvent& e) {
  if (RubbedAt(eng::W().pointer().Raycast(e.canvas)) == &owner()) Rub();
}

void CreamRubbing::OnDragOver(const eng::PointerEvent&) { Rub(); }

void CreamRubbing::Rub() { HandWorkScript::instance->Cream_Filled_Method(index); }

}  // namespace game
