#pragma once
// Scene content of the language picker: the globe button and the picker
// panel with one pill per language, on a layer of their own above the menu.
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace game {

// Sort order of the picker's layer: above the menu and its settings panel.
inline constexpr int kLanguageLayer = 45;

// Adds the globe at `globeAt` (canvas px) and the hidden picker to the scene.
void BuildLanguagePicker(eng::World& world, eng::SceneIndex& index, eng::Vec2 globeAt);

}  // namespace game
