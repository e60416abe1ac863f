#pragma once
// What the table of operations needs of this room: its scene builder and the
// bot's route through it.
#include "game/bot/Autoplay.h"

namespace eng { class World; }

namespace game {

void BuildHandScene(eng::World& world);
// From the scene's start to the scene after it.
Route HandRoute();

}  // namespace game
