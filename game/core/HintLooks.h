#pragma once
// The two kinds of pointing-hand hint look different everywhere: a tap hint
// presses in place over a rippling ring; a drag hint carries a faint copy of
// the tool under its fingertip along its path.
namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

void MakeTapHint(eng::World& world, eng::SceneObject& hand);
void AddToolGhost(eng::World& world, eng::SceneObject& hand, const eng::SceneObject& tool);

}  // namespace game
