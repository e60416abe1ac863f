// Scene content of "MainMenu": the friendly hospital, the logo, a big play
// button, settings and exit buttons, the ambulance on the road, the exit panel
// and the settings panel.
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Scenes.h"
#include "game/audio/SettingsPanel.h"
#include "game/core/OperationFrame.h"
#include "game/core/PulseHint.h"
#include "game/shell/MainMenuCode.h"
#include "game/core/SceneContent.h"
#include "game/lang/LanguagePicker.h"

namespace game {

namespace {

// The ambulance waits off screen to the left; the menu drives it to (81, -60)
// on the road holder, which puts its wheels on the upper lane. The middle of
// the top and bottom edges stays free for the two small banners.
const eng::ObjectRow kRows[] = {
    {.name = "Background", .sprite = "menu_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Logo", .sprite = "logo", .pos = {0, 300}, .size = {1100, 420}, .scale = {0.62f, 0.62f}, .raycast = false},
    {.name = "AmbulanceRoad", .pos = {0, -211}, .size = {10, 10}},
    {.name = "Ambeluance", .parent = "AmbulanceRoad", .sprite = "ambulance", .pos = {-1500, -60}, .size = {720, 430},
     .scale = {0.85f, 0.85f}, .raycast = false},
    {.name = "PlayBtn", .sprite = "btn_play", .pos = {0, 45}, .size = {460, 220}},
    {.name = "SettingsBtn", .sprite = "btn_settings", .pos = {-830, 420}, .size = {170, 170}},
    {.name = "ExitBtn", .sprite = "btn_exit", .pos = {830, 420}, .size = {170, 170}},
    {.name = "ExitPanel", .size = {1920, 1080}, .active = false},
    {.name = "ExitBox", .parent = "ExitPanel", .sprite = "panel_exit", .size = {980, 640}},
    {.name = "ExitTitle", .parent = "ExitBox", .pos = {0, 239}, .size = {760, 110}},
    {.name = "ExitQuestion", .parent = "ExitBox", .pos = {0, 60}, .size = {820, 120}},
    // For a child the big friendly button keeps playing; leaving is the small plain door.
    {.name = "NoBtn", .parent = "ExitBox", .sprite = "btn_play", .pos = {-50, -90}, .size = {420, 200}},
    {.name = "NoLabel", .parent = "NoBtn", .pos = {0, -140}, .size = {440, 70}},
    {.name = "YesBtn", .parent = "ExitBox", .sprite = "btn_exit", .pos = {360, -170}, .size = {140, 140}},
    {.name = "YesLabel", .parent = "YesBtn", .pos = {0, -86}, .size = {200, 44}},
    {.name = "MenuController", .size = {10, 10}},
};

constexpr eng::Color kDim{0.231f, 0.165f, 0.290f, 0.55f};

}  // namespace

void BuildMainMenuScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kRows);
  AddTint(world, index.Get("ExitPanel"), kDim);
  AddLabel(world, index.Get("ExitTitle"), N_("Leave the game?"), kTitleSize, kTextLight, true);
  AddLabel(world, index.Get("ExitQuestion"), N_("Your patients will miss you!"), 44, kTextDark);
  AddLabel(world, index.Get("NoLabel"), N_("Keep playing!"), kButtonTextSize, kTextDark);
  AddLabel(world, index.Get("YesLabel"), N_("Leave"), 30, kTextDark);
  // Plain: the door is greyed so nothing about it invites a tap.
  index.Get("YesBtn").Need<eng::Image>().color = {0.72f, 0.74f, 0.80f, 1};
  AddBreathing(world, index.Get("Logo"), 0.02f, 2.6f);
  AddRocking(world, index.Get("Ambeluance"), 1.2f, 0.5f);
  world.Add<PulseHint>(index.Get("PlayBtn")).period = 1.4f;

  eng::SceneObject* playRoot = index.root;
  index.root = &LayerCanvas(world, "SettingsCanvas", kSettingsLayer);
  eng::SceneObject& panel = BuildSettingsPanel(world, index);
  index.root = playRoot;
  BuildLanguagePicker(world, index, {-830, 215});

  auto& menu = world.Add<MainMenuCode>(index.Get("MenuController"));
  menu.ExitPanel = index.Obj("ExitPanel");
  menu.SettinngPanel = &panel;
  menu.Ambeluance = index.Obj("Ambeluance");

  eng::Ref<MainMenuCode> self(&menu);
  BindButton(world, index.Get("PlayBtn"), "PlayButton", [self] { self->PlayButton(); });
  BindButton(world, index.Get("SettingsBtn"), "SettingON", [self] { self->SettingON(); });
  BindButton(world, index.Get("ExitBtn"), "EXitON", [self] { self->EXitON(); });
  BindButton(world, index.Get("NoBtn"), "EXitOFF", [self] { self->EXitOFF(); });
  BindButton(world, index.Get("YesBtn"), "GameExit", [self] { self->GameExit(); });
}

}  // namespace game
