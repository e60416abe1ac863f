#pragma once
// Every scene of the game, with its build index, and the builder of each.
namespace eng { class World; }

namespace game {

struct GameConfig;

void RegisterScenes(eng::World& world, const GameConfig& config);

// Builders, one per scene (each room owns its own).
void BuildSplashScene(eng::World& world);
void BuildMainMenuScene(eng::World& world);
void BuildSelectionScene(eng::World& world);
void BuildLoadingScene(eng::World& world);
void BuildHandScene(eng::World& world);
void BuildArmScene(eng::World& world);
void BuildAppendexScene(eng::World& world);

}  // namespace game
