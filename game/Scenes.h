#pragma once
// Every scene of the game, with its build index, and the builder of each
// scene of the shell (the operations' are in the table of operations).
namespace eng { class World; }

namespace game {

struct GameConfig;

void RegisterScenes(eng::World& world, const GameConfig& config);

// Builders, one per scene (each room owns its own).
void BuildSplashScene(eng::World& world);
void BuildMainMenuScene(eng::World& world);
void BuildSelectionScene(eng::World& world);
void BuildLoadingScene(eng::World& world);

}  // namespace game
