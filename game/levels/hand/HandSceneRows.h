#pragma once
// The hand scene's play-area objects as data (HandSceneRows.cpp).
#include "engine/scene/SceneBuilder.h"

namespace game {

void BuildHandRows(eng::World& world, eng::SceneIndex& index);

}  // namespace game
