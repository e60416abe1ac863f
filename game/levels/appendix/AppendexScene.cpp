// Scene content of "AppendexScene": the tummy with what the operation changes,
// the tools (off screen until picked), the hints, the tool bar and the frame.
#include "engine/scene/World.h"
#include "game/levels/appendix/AppendexOperation.h"
#include "game/core/OperationFrame.h"
#include "game/core/ToolBar.h"
#include "game/levels/appendix/AppendexSceneParts.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

// Buttons in tool order; each sits where the scroll that precedes it brings it
// to the middle of the view: the content y of button i is minus the scroll end
// of the pick of tool i - 1, the first one minus the content's start.
constexpr float kContentStartY = -32;
const ToolButtonSpec kButtons[] = {
    {"ToolBtn0", "appendix_icon_pen", -kContentStartY},
    {"ToolBtn1", "appendix_icon_scalpel", -198},
    {"ToolBtn2", "appendix_icon_forceps", -418},
    {"ToolBtn3", "appendix_icon_scissor", -648},
    {"ToolBtn4", "appendix_icon_scalpel2", -878},
    {"ToolBtn5", "tool_icon_stitch", -1108},
    {"ToolBtn6", "tool_icon_spray", -1312},
    {"ToolBtn7", "tool_icon_stitch", -1532},
    {"ToolBtn8", "tool_icon_spirit", -1772},
    {"ToolBtn9", "tool_icon_tray", -1992},
    {"ToolBtn10", "appendix_icon_spray2", -2192},
    {"ToolBtn11", "tool_icon_cream", -2412},
    {"ToolBtn12", "tool_icon_bandage", -2632},
};

constexpr FrameLook kLook{
    N_("Tummy Surgery!"),
    N_("Great job, Doctor!"),
    N_("The sore appendix is out and the tummy is stitched. You are a super doctor!"),
    N_("My tummy really hurts! Can you help me, Doctor?"),
};

}  // namespace

void BuildAppendexScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, appendix_scene::PatientRows());
  auto& level = world.Add<AppendexWorkScript>(index.Get("LevelController"));
  eng::Ref<AppendexWorkScript> self(&level);
  BuildToolBar(world, index, level, kButtons, kContentStartY, [self](int i) { self->ToolMethod(i); });
  // Tools and hints over the tool bar, so a waiting tool is seen whole.
  eng::BuildMore(world, index, appendix_scene::ToolRows());
  eng::BuildMore(world, index, appendix_scene::HintRows());
  appendix_scene::WireAppendexLevel(world, index, level);
  BuildOperationFrame(world, index, level, kLook);
}

}  // namespace game
