/*
 * Builds the settings dialog from a table of objects, then adds what the table does not hold: the
 * dimming colour, the texts, the SoundSetting logic and the button handlers. The objects must
 * exist first, because each later step finds them by name in the index. From then on control lies
 * with SoundSetting, which the four buttons call.
 */
#include "game/audio/SettingsPanel.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundSetting.h"
#include "game/core/SceneContent.h"

namespace game {

namespace {

// The panel object is a dimmed full-screen backdrop (it keeps taps off the
// screen below); the dialog sits in its middle. The panel is active when the
// scene loads: it wakes, applies the stored switches and hides itself.
const eng::ObjectRow kPanelRows[] = {
    {.name = "SettinngPanel", .size = {1920, 1080}},
    {.name = "SettingsBox", .parent = "SettinngPanel", .sprite = "panel_settings", .size = {980, 760}},
    {.name = "SettingsTitle", .parent = "SettingsBox", .pos = {0, 299}, .size = {700, 110}},
    {.name = "SoundButton", .parent = "SettingsBox", .sprite = "btn_sound_on", .pos = {-190, 50}, .size = {190, 190}},
    {.name = "SoundLabel", .parent = "SettingsBox", .pos = {-190, -85}, .size = {300, 70}},
    {.name = "MusicButton", .parent = "SettingsBox", .sprite = "btn_music_on", .pos = {190, 50}, .size = {190, 190}},
    {.name = "MusicLabel", .parent = "SettingsBox", .pos = {190, -85}, .size = {300, 70}},
    {.name = "HomeButton", .parent = "SettingsBox", .sprite = "btn_home", .pos = {0, -225}, .size = {160, 160}},
    {.name = "CloseButton", .parent = "SettingsBox", .sprite = "btn_close", .pos = {430, 330}, .size = {140, 140}},
};

// The alpha of 0.55 lets the screen below show through the backdrop.
constexpr eng::Color kDim{0.231f, 0.165f, 0.290f, 0.55f};

}  // namespace

eng::SceneObject& BuildSettingsPanel(eng::World& world, eng::SceneIndex& index) {
  eng::BuildMore(world, index, kPanelRows);
  // The name must match the table row letter for letter, double n included.
  eng::SceneObject& panel = index.Get("SettinngPanel");
  AddTint(world, panel, kDim);
  AddLabel(world, index.Get("SettingsTitle"), N_("Settings"), kTitleSize, kTextLight, true);
  AddLabel(world, index.Get("SoundLabel"), N_("Sound"), kButtonTextSize, kTextDark);
  AddLabel(world, index.Get("MusicLabel"), N_("Music"), kButtonTextSize, kTextDark);

  auto& setting = world.Add<SoundSetting>(panel);
  // SoundSetting::Awake draws on these references and pictures, so they must all be set before the
  // panel wakes.
  setting.SoundButton = index.Obj("SoundButton");
  setting.MusicButton = index.Obj("MusicButton");
  setting.SettingPannel = &panel;
  // The table starts both switches with their "on" art; SoundSetting replaces it from these four
  // sprites when it wakes and at each press.
  setting.VolumeOffImg = eng::Sprite("btn_sound_off");
  setting.VolumeOnImg = eng::Sprite("btn_sound_on");
  setting.MusicOffImg = eng::Sprite("btn_music_off");
  setting.MusicOnImg = eng::Sprite("btn_music_on");

  // The handlers outlive this function, so they capture a reference to the component by value and
  // not the local variable.
  eng::Ref<SoundSetting> self(&setting);
  BindButton(world, index.Get("SoundButton"), "SoundBtn", [self] { self->SoundBtn(); });
  BindButton(world, index.Get("MusicButton"), "MusicBtn", [self] { self->MusicBtn(); });
  BindButton(world, index.Get("CloseButton"), "Cross", [self] { self->Cross(); });
  BindButton(world, index.Get("HomeButton"), "HomeMethod", [self] { self->HomeMethod(); });
  return panel;
}

}  // namespace game
