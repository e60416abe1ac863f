#include "game/Scenes.h"

#include "engine/scene/World.h"
#include "game/Game.h"

namespace game {

namespace {
struct SceneEntry {
  const char* name;
  int buildIndex;
  void (*build)(eng::World&);
};

// The build's scene list: the splash first, the main menu second.
constexpr SceneEntry kScenes[] = {
    {kFirstScene, 0, BuildSplashScene},
    {"MainMenu", 1, BuildMainMenuScene},
    {"SelectionScene", 2, BuildSelectionScene},
    {"LoadingScene", 3, BuildLoadingScene},
    {"HandScene", 4, BuildHandScene},
    {"ArmScene", 5, BuildArmScene},
    {"AppendexScene", 6, BuildAppendexScene},
};
}  // namespace

void RegisterScenes(eng::World& world, const GameConfig&) {
  for (const SceneEntry& s : kScenes) world.scenes().Register(s.name, s.buildIndex, s.build);
}

}  // namespace game
