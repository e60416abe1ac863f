#pragma once
// Pointer input as the player makes it: a finger or the mouse goes down, moves
// and comes up at screen positions (window pixels, y down).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

enum class PointerAction { Down, Move, Up };

struct PointerInput {
  PointerAction action;
  Vec2 screen;  // window pixels, origin top-left, y down
};

// What a behaviour receives.
struct PointerEvent {
  Vec2 screen;          // window pixels
  Vec2 delta;           // window pixels moved since the last event
  Vec2 canvas;          // the same point in canvas px (origin centre, y up)
  Vec2 pressScreen;     // where the press began
  float scaleFactor;    // window pixels per canvas px
  SceneObject* pressed; // the object the press went to (may be null)
};

}  // namespace eng
