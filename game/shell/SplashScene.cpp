// Scene content of the splash (build index 0): the logo over a sunny sky, a
// progress bar with a little ambulance riding on it, and the game manager.
// The splash holds no settings panel, so it brings no music either: the music
// starts with the menu, whose panel mutes it at once when the child has
// switched it off.
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Scenes.h"
#include "game/audio/SoundScene.h"
#include "game/shell/BarRider.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/SaplashCode.h"
#include "game/core/SceneContent.h"

namespace game {

namespace {

const eng::ObjectRow kRows[] = {
    {.name = "Background", .sprite = "splash_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Logo", .sprite = "logo", .pos = {0, 130}, .size = {1100, 420}, .raycast = false},
    {.name = "BarBack", .sprite = "bar_back", .pos = {0, -330}, .size = {1000, 70}, .raycast = false},
    {.name = "LoadingTop", .parent = "BarBack", .sprite = "bar_fill", .size = {1000, 70}, .raycast = false},
    // Wheels on the top of the trough: ground line 187 px below the picture centre, at 0.3 scale.
    {.name = "BarAmbulance", .parent = "BarBack", .sprite = "ambulance", .pos = {-440, 91}, .size = {720, 430},
     .scale = {0.3f, 0.3f}, .raycast = false},
    {.name = "Splash", .size = {10, 10}},
};

}  // namespace

void BuildSplashScene(eng::World& world) {
  AddSoundManager(world);
  eng::SceneIndex index = eng::BuildObjects(world, {});
  // A root of its own: the manager keeps its object, and only that, across every load.
  world.Add<GameManager>(world.Create("GameManager"));
  eng::BuildMore(world, index, kRows);

  auto& bar = index.Get("LoadingTop").Need<eng::Image>();
  bar.fillMethod = eng::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  auto& splash = world.Add<SaplashCode>(index.Get("Splash"));
  splash.LoadingTop = &bar;

  auto& rider = world.Add<BarRider>(index.Get("BarAmbulance"));
  rider.bar = &bar;
  rider.left = -440;
  rider.right = 440;
  AddRocking(world, index.Get("BarAmbulance"), 2, 0.45f);
  AddBreathing(world, index.Get("Logo"), 0.03f, 2.4f);
}

}  // namespace game
