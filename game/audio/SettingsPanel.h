#pragma once
// The settings panel every scene with sound carries: sound and music switches,
// close and home buttons. Built under index.root; returns the panel object.
#include "engine/scene/SceneBuilder.h"

namespace game {

eng::SceneObject& BuildSettingsPanel(eng::World& world, eng::SceneIndex& index);

}  // namespace game
