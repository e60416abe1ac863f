#include "game/Scenes.h"

#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/Operations.h"

namespace game {

namespace {
struct SceneEntry {
  const char* name;
  int buildIndex;
  void (*build)(eng::World&);
};

// The shell's scenes: the splash first, the main menu second; the operations follow.
constexpr SceneEntry kScenes[] = {
    {kFirstScene, 0, BuildSplashScene},
    {"MainMenu", 1, BuildMainMenuScene},
    {"SelectionScene", 2, BuildSelectionScene},
    {"LoadingScene", 3, BuildLoadingScene},
};
}  // namespace

void RegisterScenes(eng::World& world, const GameConfig&) {
  for (const SceneEntry& s : kScenes) world.scenes().Register(s.name, s.buildIndex, s.build);
  for (const Operation& op : Operations()) world.scenes().Register(op.scene, op.buildIndex, op.build);
}

}  // namespace game
