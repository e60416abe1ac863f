// Scene content of "LoadingScene": hills with the road up to the hospital, the
// filling bar with the little ambulance riding on it. The bottom-left corner
// stays free for the medium banner.
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Scenes.h"
#include "game/core/OperationFrame.h"
#include "game/shell/BarRider.h"
#include "game/shell/LoadingScript.h"
#include "game/core/SceneContent.h"

namespace game {

namespace {
const eng::ObjectRow kRows[] = {
    {.name = "Background", .sprite = "loading_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "BarBack", .sprite = "bar_back", .pos = {0, -300}, .size = {1000, 70}, .raycast = false},
    {.name = "LoadingTop", .parent = "BarBack", .sprite = "bar_fill", .size = {1000, 70}, .raycast = false},
    // Wheels on the top of the trough: ground line 187 px below the picture centre, at 0.3 scale.
    {.name = "BarAmbulance", .parent = "BarBack", .sprite = "ambulance", .pos = {-440, 91}, .size = {720, 430},
     .scale = {0.3f, 0.3f}, .raycast = false},
    {.name = "LoadingText", .pos = {0, -420}, .size = {800, 90}},
    {.name = "Loader", .size = {10, 10}},
};
}  // namespace

void BuildLoadingScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kRows);
  auto& bar = index.Get("LoadingTop").Need<eng::Image>();
  bar.fillMethod = eng::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  AddLabel(world, index.Get("LoadingText"), N_("Getting ready..."), 56, kTextLight, true);
  auto& loading = world.Add<LoadingScript>(index.Get("Loader"));
  loading.LoadingTop = &bar;

  auto& rider = world.Add<BarRider>(index.Get("BarAmbulance"));
  rider.bar = &bar;
  rider.left = -440;
  rider.right = 440;
  AddRocking(world, index.Get("BarAmbulance"), 2, 0.45f);
}

}  // namespace game
