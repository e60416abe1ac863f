#pragma once
// What the arm scene adds to its object tables: behaviours, effects, clips,
// button and rubbing bindings, and the controller's fields in their order.
#include "engine/scene/SceneBuilder.h"

namespace game {
class ArmWorkScript;
}

namespace game::arm_scene {

void WireArmLevel(eng::World& world, eng::SceneIndex& index, ArmWorkScript& level);

}  // namespace game::arm_scene
