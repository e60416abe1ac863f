// Scene content of "LoadingScene": a calm backdrop and the filling bar.
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scenes.h"
#include "game/core/OperationFrame.h"
#include "game/shell/LoadingScript.h"

namespace game {

namespace {
const eng::ObjectRow kRows[] = {
    {.name = "Background", .sprite = "loading_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "BarBack", .sprite = "bar_back", .pos = {0, -300}, .size = {1000, 70}, .raycast = false},
    {.name = "LoadingTop", .parent = "BarBack", .sprite = "bar_fill", .size = {1000, 70}, .raycast = false},
    {.name = "LoadingText", .pos = {0, -200}, .size = {800, 90}},
    {.name = "Loader", .size = {10, 10}},
};
}  // namespace

void BuildLoadingScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kRows);
  auto& bar = index.Get("LoadingTop").Need<eng::Image>();
  bar.fillMethod = eng::FillMethod::Horizontal;
  auto& text = world.Add<eng::Text>(index.Get("LoadingText"));
  text.SetUtf8("Getting ready...");
  text.fontSize = 56;
  text.color = {1, 1, 1, 1};
  text.outline = true;
  auto& loading = world.Add<LoadingScript>(index.Get("Loader"));
  loading.LoadingTop = &bar;
}

}  // namespace game
