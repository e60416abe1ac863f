// First versions of the shell screens; the shell room replaces them.
#include "engine/scene/World.h"
#include "game/Scenes.h"
#include "game/core/OperationFrame.h"

namespace game {

namespace {
void Backdrop(eng::World& world, const char* sprite) {
  eng::SceneIndex index = BeginScene(world);
  const eng::ObjectRow rows[] = {{.name = "Background", .sprite = sprite, .size = {1920, 1080}, .raycast = false}};
  eng::BuildMore(world, index, rows);
}
}  // namespace

void BuildSplashScene(eng::World& world) { Backdrop(world, "splash_bg"); }
void BuildMainMenuScene(eng::World& world) { Backdrop(world, "menu_bg"); }
void BuildSelectionScene(eng::World& world) { Backdrop(world, "selection_bg"); }

}  // namespace game
