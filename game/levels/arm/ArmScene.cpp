// Scene content of "ArmScene": the play area, the tool bar and the frame.
#include "engine/scene/World.h"
#include "game/Scenes.h"
#include "game/core/OperationFrame.h"
#include "game/core/ToolBar.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {

const eng::ObjectRow kPlayRows[] = {
    {.name = "Background", .sprite = "arm_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Patient", .sprite = "arm_patient", .pos = {-100, 0}, .size = {1300, 800}, .raycast = false},
    {.name = "LevelController", .size = {10, 10}},
};

const ToolButtonSpec kButtons[] = {
    {"ToolBtn0", "tool_slot", 32},
    {"ToolBtn1", "tool_slot", -198},
    {"ToolBtn2", "tool_slot", -428},
    {"ToolBtn3", "tool_slot", -658},
    {"ToolBtn4", "tool_slot", -888},
    {"ToolBtn5", "tool_slot", -1118},
    {"ToolBtn6", "tool_slot", -1348},
};

constexpr FrameLook kLook{
    "Arm Surgery!",
    "Great job, Doctor!",
    "All better now! You are a super doctor. Thank you!",
    "Ouch! Can you help me, Doctor?",
};

}  // namespace

void BuildArmScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kPlayRows);
  auto& level = world.Add<ArmWorkScript>(index.Get("LevelController"));
  eng::Ref<ArmWorkScript> self(&level);
  BuildToolBar(world, index, level, kButtons, -32, [self](int i) { self->ToolMethod(i); });
  BuildOperationFrame(world, index, level, kLook);
}

}  // namespace game
