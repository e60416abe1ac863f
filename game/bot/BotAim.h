#pragma once
// Where a child would put a finger: on the visible centre of what it sees.
// The bot taps controls and drags tools with these points and nothing else,
// so a step that only works from some other point fails the route.
#include "engine/core/Math.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

// The centre of the part of the object's picture that lies on screen (inside
// the scroll windows that clip it). An object without a shown picture is seen
// by its trigger area, else by its rect. False when none of it is on screen.
bool VisibleCentre(const eng::World& w, const eng::SceneObject& obj, eng::Vec2& at);

// True when a press at the object's visible centre reaches it: nothing lies
// over that point, and the object (or the parent it belongs to) takes `mask`
// pointer events; mask 0 asks for a clickable button.
bool PressReaches(eng::World& w, eng::SceneObject& obj, unsigned mask, eng::Vec2& at);

}  // namespace game
