#pragma once
// Which object a pointer event reaches: the router's rule (nearest up the
// hierarchy that takes the event), shared with tools that aim like a finger.
#include "engine/core/Math.h"

namespace eng {

class SceneObject;

// The nearest object from `obj` up that has a live behaviour taking `mask` events.
SceneObject* NearestTaking(SceneObject* obj, unsigned mask);
// The nearest object from `obj` up that has a live (enabled) button.
SceneObject* NearestButton(SceneObject* obj);
// A point of an object's UI rect (offset from the rect's centre, object px) in canvas px.
Vec2 CanvasCentre(const SceneObject& obj, Vec2 offset = {});

}  // namespace eng
