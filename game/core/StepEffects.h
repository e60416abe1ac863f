#pragma once
// The particle effects every operation uses: the burst of stars when a step
// is done, and falling drops (blood, spirit) in the liquid's colour.
#include "engine/anim/ParticleEffect.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

eng::ParticleEffect& AddTaskStars(eng::World& world, eng::SceneObject& obj);
// `art` carries the colour (the drop picture is blue and tints only darker).
eng::ParticleEffect& AddDrops(eng::World& world, eng::SceneObject& obj, const char* art, eng::Color tint, float rate);
// Spirit dripping from the picker's cotton.
eng::ParticleEffect& AddSpiritDrops(eng::World& world, eng::SceneObject& obj);
// A wiped mark that counts as clean fades out the rest of the way, so no faint trace stays.
void WipeAway(eng::SceneObject& mark);

}  // namespace game
