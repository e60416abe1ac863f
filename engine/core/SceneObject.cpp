/*
 * Parent and child links are handles, resolved through the world's object table whenever they are
 * followed. World matrix, depth and activity are not cached: each query climbs the parents, so a
 * change to an ancestor shows at once. SetParent keeps both ends of a link and the world's root
 * list in step.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/ObjectTable.h"

namespace eng {

// Only the topmost ancestor's flag counts; one set on a child has no effect while it has a parent.
bool SceneObject::persistent() const {
  const SceneObject* root = this;
  while (const SceneObject* p = root->parent()) root = p;
  return root->persistent_;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (!o->activeSelf_) return false;
  return !destroyed_;
}

void SceneObject::SetActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  const SceneObject* p = parent();
  // Under an inactive parent the flag still changes, but activity in the hierarchy does not, so
  // nothing is reported.
  const bool parentActive = !p || p->activeInHierarchy();
  // Set before the report, so code that runs in response sees the new state.
  activeSelf_ = on;
  if (parentActive && world_) world_->ActiveChanged(*this, on);
}

SceneObject* SceneObject::parent() const { return world_ ? world_->Resolve(parent_) : nullptr; }

SceneObject& SceneObject::Child(int i) const {
  if (i < 0 || i >= static_cast<int>(children_.size()))
    throw IndexOutOfRange("children of " + name, i, static_cast<long>(children_.size()));
  SceneObject* c = world_->Resolve(children_[static_cast<size_t>(i)]);
  if (!c) throw MissingObject("child " + std::to_string(i) + " of " + name);
  return *c;
}

int SceneObject::SiblingIndex() const {
  if (const SceneObject* p = parent()) {
    auto it = std::find(p->children_.begin(), p->children_.end(), handle_);
    return static_cast<int>(it - p->children_.begin());
  }
  return 0;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == parent()) return;
  // A cycle would make every climb through the parents endless.
  for (const SceneObject* o = newParent; o; o = o->parent())
    if (o == this) return;  // never under itself
  // Taken before the links change, because both values are worked out through the current parent.
  const Affine world = WorldMatrix();
  const float z = worldZ();
  if (SceneObject* old = parent()) std::erase(old->children_, handle_);
  else world_->RemoveRoot(handle_);
  if (newParent) {
    parent_ = newParent->handle_;
    newParent->children_.push_back(handle_);
  } else {
    parent_ = {};
    world_->AddRoot(handle_);
  }
  if (!keepWorld) return;
  const Affine parentWorld = newParent ? newParent->WorldMatrix() : Affine{};
  // Solves parentWorld * local = world. With a new parent at x 100 and scale 2, an object at world
  // x 110 gets local x 5. Depth is not in the matrix and is carried over by subtraction below.
  const Affine local = parentWorld.Inverse() * world;
  localPosition = {local.tx, local.ty, z - (newParent ? newParent->worldZ() : 0.0f)};
  localEuler.z = local.RotationDegrees();
  const Vec2 s = local.Scale();
  localScale.x = s.x;
  localScale.y = s.y;
  // For example, rotation 30 with scale (-1, 1) reads as -150; taking off 180 gives -330, the same
  // angle as 30.
  if (s.x < 0) localEuler.z -= 180.0f;  // a mirrored matrix reads as half a turn more
}

Affine SceneObject::LocalMatrix() const {
  return Affine::Trs(localPosition.xy(), localEuler.z, localScale.xy());
}

Affine SceneObject::WorldMatrix() const {
  const SceneObject* p = parent();
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

float SceneObject::worldZ() const {
  const SceneObject* p = parent();
  return localPosition.z + (p ? p->worldZ() : 0.0f);
}

Vec3 SceneObject::worldPosition() const {
  const SceneObject* p = parent();
  // The local position is already in the parent's space, so the object's own rotation and scale
  // play no part.
  Vec2 xy = p ? p->WorldMatrix().Apply(localPosition.xy()) : localPosition.xy();
  return {xy.x, xy.y, worldZ()};
}

void SceneObject::SetWorldPosition(Vec3 pos) {
  const SceneObject* p = parent();
  Vec2 local = p ? p->WorldMatrix().Inverse().Apply(pos.xy()) : pos.xy();
  localPosition = {local.x, local.y, pos.z - (p ? p->worldZ() : 0.0f)};
}

}  // namespace eng
