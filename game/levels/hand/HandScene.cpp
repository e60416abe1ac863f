// Scene content of "HandScene": the play area, the tool bar and the frame.
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "game/Scenes.h"
#include "game/core/OperationFrame.h"
#include "game/core/ToolBar.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {

const eng::ObjectRow kPlayRows[] = {
    {.name = "Background", .sprite = "hand_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Patient", .sprite = "hand_patient", .pos = {-100, 0}, .size = {1200, 800}, .raycast = false},
    {.name = "BloodParticle", .pos = {-120, 40}, .size = {10, 10}},
    {.name = "BeltText", .sprite = "banner", .pos = {-100, 300}, .size = {980, 240}, .scale = {0, 0}, .raycast = false},
    {.name = "LevelController", .size = {10, 10}},
};

// Buttons in tool order; each sits where the scroll that precedes it brings it to the middle.
const ToolButtonSpec kButtons[] = {
    {"ToolBtn0", "tool_icon_spirit", 32},    {"ToolBtn1", "tool_icon_tray", -198},
    {"ToolBtn2", "tool_icon_belt", -418},    {"ToolBtn3", "tool_icon_stitch", -648},
    {"ToolBtn4", "tool_icon_ice", -878},     {"ToolBtn5", "tool_icon_cream", -1108},
    {"ToolBtn6", "tool_icon_spray", -1312},  {"ToolBtn7", "tool_icon_bandage", -1532},
};

constexpr FrameLook kLook{
    "Hand Surgery!",
    "Great job, Doctor!",
    "You fixed the poor hand! No more ouchies. High five!",
    "Oh no, a hurt hand! Let's make it better together.",
};

}  // namespace

void BuildHandScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kPlayRows);
  auto& level = world.Add<HandWorkScript>(index.Get("LevelController"));

  auto& blood = world.Add<eng::ParticleEffect>(index.Get("BloodParticle"));
  blood.kind = eng::ParticleKind::Drops;
  blood.sprite = eng::Sprite("drop");
  blood.tint = {0.878f, 0.278f, 0.298f, 1};
  blood.loop = true;
  blood.burst = 0;
  blood.ratePerSecond = 6;
  blood.speed = 0.6f;
  blood.gravity = -2.5f;
  blood.lifetime = 1.2f;
  level.BloodParticle = &blood;
  level.BeltText = index.Obj("BeltText");

  eng::Ref<HandWorkScript> self(&level);
  BuildToolBar(world, index, level, kButtons, -32, [self](int i) { self->ToolMethod(i); });
  BuildOperationFrame(world, index, level, kLook);
}

}  // namespace game
