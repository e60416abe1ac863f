#pragma once
// The two kinds of pointing-hand hint look different everywhere: a tap hint
// presses in place over a rippling ring; a drag hint carries a faint copy of
// the tool under its fingertip along its path.
#include "engine/core/Math.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

// A drag hint's path: its fingertip glides from the visible centre of the
// waiting tool to the visible centre of the tool's target (canvas px).
struct DragHintPath {
  eng::Vec2 from, to;
  const char* tool;  // the tool whose faint copy the hand carries
};

void MakeTapHint(eng::World& world, eng::SceneObject& hand);
void AddToolGhost(eng::World& world, eng::SceneObject& hand, const eng::SceneObject& tool);

}  // namespace game
