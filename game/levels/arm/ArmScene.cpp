// Scene content of "ArmScene": the patient's arm with what is to be treated,
// the tools (off screen until picked), the hints, the tool bar and the frame.
#include "engine/scene/World.h"
#include "game/levels/arm/ArmOperation.h"
#include "game/core/OperationFrame.h"
#include "game/core/ToolBar.h"
#include "game/levels/arm/ArmSceneParts.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {

using eng::ObjectRow;

// Drawn bottom to top: the arm, what is to be treated, the targets, the
// stitches, the creams and the bandage pictures.
const ObjectRow kPatientRows[] = {
    {.name = "Background", .sprite = "arm_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Patient", .sprite = "arm_patient", .pos = {-100, 0}, .size = {1300, 700}, .raycast = false},
    {.name = "ArmWound", .sprite = "arm_wound", .pos = {-280, 10}, .size = {300, 180}, .raycast = false},
    {.name = "RedScratch1", .sprite = "arm_red_scratch", .pos = {-470, 40}, .size = {160, 110}, .tag = "RED", .raycast = false},
    {.name = "RedScratch2", .sprite = "arm_red_scratch", .pos = {-150, 75}, .size = {160, 110}, .tag = "RED", .raycast = false},
    {.name = "RedScratch3", .sprite = "arm_red_scratch", .pos = {-170, -75}, .size = {160, 110}, .tag = "RED", .raycast = false},
    {.name = "SkinScratch1", .sprite = "arm_skin_scratch", .pos = {110, 75}, .size = {170, 90}, .tag = "SkinScratch", .raycast = false},
    {.name = "SkinScratch2", .sprite = "arm_skin_scratch", .pos = {240, -65}, .size = {170, 90}, .tag = "SkinScratch", .raycast = false},
    {.name = "SkinScratch3", .sprite = "arm_skin_scratch", .pos = {370, 70}, .size = {170, 90}, .tag = "SkinScratch", .raycast = false},
    // Cold-towel hints, one per skin scratch; the towel finds them by their areas.
    {.name = "TowelHint1", .sprite = "arm_towel_hint", .pos = {110, 75}, .size = {180, 180}, .tag = "IceIndication", .trigger = {120, 120}, .active = false, .raycast = false},
    {.name = "TowelHint2", .sprite = "arm_towel_hint", .pos = {240, -65}, .size = {180, 180}, .tag = "IceIndication", .trigger = {120, 120}, .active = false, .raycast = false},
    {.name = "TowelHint3", .sprite = "arm_towel_hint", .pos = {370, 70}, .size = {180, 180}, .tag = "IceIndication", .trigger = {120, 120}, .active = false, .raycast = false},
    // The injection goes into the inner elbow (under its needle where it glides
    // to in its dock), the stitches into the cut.
    {.name = "CircleIndication", .sprite = "hint_ring", .pos = {-90, -92}, .size = {160, 160}, .trigger = {140, 140}, .active = false, .raycast = false},
    {.name = "CircleIndication2", .sprite = "hint_ring", .pos = {-280, 10}, .size = {240, 240}, .trigger = {220, 160}, .active = false, .raycast = false},
    {.name = "StitchingObj", .pos = {-280, 10}, .size = {300, 180}},
    {.name = "Stitch1", .parent = "StitchingObj", .sprite = "stitch", .pos = {-66, -12}, .size = {70, 40}, .active = false, .raycast = false},
    {.name = "Stitch2", .parent = "StitchingObj", .sprite = "stitch", .pos = {-22, -4}, .size = {70, 40}, .active = false, .raycast = false},
    {.name = "Stitch3", .parent = "StitchingObj", .sprite = "stitch", .pos = {22, 4}, .size = {70, 40}, .active = false, .raycast = false},
    {.name = "Stitch4", .parent = "StitchingObj", .sprite = "stitch", .pos = {66, 12}, .size = {70, 40}, .active = false, .raycast = false},
    {.name = "StitchNeedle", .parent = "StitchingObj", .sprite = "tool_stitcher", .pos = {96, 36}, .size = {380, 120}, .active = false, .raycast = false},
    {.name = "StitchingBtn", .parent = "StitchingObj", .sprite = "btn_stitch", .pos = {0, -270}, .size = {200, 200}, .active = false},
    // The cream markers, in the order the tube takes them: where its tilted tip lands.
    {.name = "CreamMarker1", .sprite = "hint_ring", .pos = {-523, 124}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamMarker2", .sprite = "hint_ring", .pos = {-567, -5}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamMarker3", .sprite = "hint_ring", .pos = {-340, -24}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamMarker4", .sprite = "hint_ring", .pos = {-90, 55}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamMarker5", .sprite = "hint_ring", .pos = {290, -34}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamMarker6", .sprite = "hint_ring", .pos = {117, 58}, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    // Blobs grow from nothing when laid; the rubbed-in layers start faint and hidden.
    {.name = "CreamBlob1", .sprite = "cream_blob", .pos = {-523, 124}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob2", .sprite = "cream_blob", .pos = {-567, -5}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob3", .sprite = "cream_blob", .pos = {-340, -24}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob4", .sprite = "cream_blob", .pos = {-90, 55}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob5", .sprite = "cream_blob", .pos = {290, -34}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob6", .sprite = "cream_blob", .pos = {117, 58}, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamSpread1", .sprite = "cream_spread", .pos = {-523, 124}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    {.name = "CreamSpread2", .sprite = "cream_spread", .pos = {-567, -5}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    {.name = "CreamSpread3", .sprite = "cream_spread", .pos = {-340, -24}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    {.name = "CreamSpread4", .sprite = "cream_spread", .pos = {-90, 55}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    {.name = "CreamSpread5", .sprite = "cream_spread", .pos = {290, -34}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    {.name = "CreamSpread6", .sprite = "cream_spread", .pos = {117, 58}, .size = {260, 200}, .active = false, .alpha = 0.1f},
    // The bandage pictures; each shows when its roll lands (their images start disabled).
    {.name = "ArmBandage1", .sprite = "arm_bandage1_on", .pos = {-300, 5}, .size = {520, 300}, .trigger = {300, 240}, .raycast = false},
    {.name = "ArmBandage2", .sprite = "arm_bandage2_on", .pos = {215, 5}, .size = {520, 300}, .trigger = {300, 240}, .raycast = false},
    {.name = "Taskparticle", .pos = {-280, 10}, .size = {10, 10}},
    {.name = "BlueBar", .sprite = "banner", .pos = {39, 462}, .size = {980, 240}, .scale = {0.55f, 0.55f}, .raycast = false},
    {.name = "BlueBarTitle", .parent = "BlueBar", .pos = {0, 18}, .size = {760, 110}},
    {.name = "LevelController", .size = {10, 10}},
};

// The tools start off screen: the bottle left of the canvas, the rest right of it.
// Docks shift where a tool rests and parks, so each waiting tool lies whole in
// the play area left of the tool bar; the bottle and the tray share one, since
// the picker dips into the bottle from the tray.
const ObjectRow kToolRows[] = {
    {.name = "BottleDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "InjectionDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "StitcherDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "TowelDock", .pos = {-60, 0}, .size = {10, 10}},
    {.name = "BandageDock", .pos = {-80, 0}, .size = {10, 10}},
    {.name = "SpiritBottle", .parent = "BottleDock", .sprite = "tool_spirit_bottle", .pos = {-1300, -365}, .size = {220, 300}, .tag = "Sprint"},
    {.name = "Cap", .parent = "SpiritBottle", .sprite = "tool_spirit_cap", .pos = {0, 120}, .size = {120, 80}, .raycast = false},
    {.name = "Dropsparticle", .parent = "SpiritBottle", .pos = {0, 130}, .size = {10, 10}},
    {.name = "SprintBtn", .parent = "SpiritBottle", .pos = {0, -20}, .size = {210, 250}},
    {.name = "Tray", .parent = "BottleDock", .sprite = "tray", .pos = {1400, -365}, .size = {520, 260}, .raycast = false},
    // Behind the picker's tip, so a short move up takes it.
    {.name = "Cotton", .parent = "Tray", .sprite = "cotton_ball", .pos = {-205, 62}, .size = {90, 80}, .tag = "Cotton", .trigger = {80, 80}},
    {.name = "Picker", .parent = "Tray", .sprite = "tool_picker", .pos = {-78, -22}, .size = {420, 110}},
    {.name = "CollisionObj", .parent = "Picker", .sprite = "cotton_ball", .pos = {-180, 0}, .size = {90, 80}, .trigger = {80, 80}},
    {.name = "RedCotton", .parent = "Picker", .sprite = "cotton_red", .pos = {-180, 0}, .size = {90, 80}, .alpha = 0, .raycast = false},
    {.name = "TrayPlate", .parent = "Tray", .sprite = "tray_plate", .pos = {0, -70}, .size = {520, 120}, .raycast = false},
    {.name = "Injection", .parent = "InjectionDock", .sprite = "arm_injection", .pos = {1400, -265}, .size = {360, 120}, .tag = "Injection"},
    {.name = "Plunger", .parent = "Injection", .sprite = "arm_injection_plunger", .pos = {100, 0}, .size = {160, 60}},
    {.name = "Stitcher", .parent = "StitcherDock", .sprite = "tool_stitcher", .pos = {1400, -265}, .size = {380, 120}, .tag = "Stitch"},
    {.name = "ColdTowel", .parent = "TowelDock", .sprite = "arm_cold_towel", .pos = {1400, -265}, .size = {260, 180}},
    {.name = "CollisionObj2", .parent = "ColdTowel", .pos = {0, -4}, .size = {120, 100}, .trigger = {120, 100}},
    // The tube hangs from its nozzle: the finger carries the nozzle, the tilt
    // turns round it, and the markers lie where its tilts stand the nozzle
    // (moved by the dock, which keeps the waiting tube left of the tool bar).
    {.name = "TubeDock", .pos = {-220, 0}, .size = {10, 10}},
    {.name = "CreamTube", .parent = "TubeDock", .sprite = "tool_cream_tube", .pos = {1400, -265}, .size = {300, 110}, .pivot = {0.0333f, 0.527f}},
    {.name = "CollisionObj3", .parent = "CreamTube", .size = {60, 60}, .trigger = {60, 60}},  // at the nozzle
    {.name = "BandageRoll1", .parent = "BandageDock", .sprite = "arm_bandage_tool", .pos = {1400, -265}, .size = {300, 150}},
    {.name = "Bandage1", .parent = "BandageRoll1", .pos = {-50, -20}, .size = {180, 110}, .trigger = {180, 110}, .active = false},
    {.name = "BandageRoll2", .parent = "BandageDock", .sprite = "arm_bandage_tool", .pos = {1400, -265}, .size = {300, 150}},
    {.name = "Bandage2", .parent = "BandageRoll2", .pos = {-50, -20}, .size = {180, 110}, .trigger = {180, 110}, .active = false},
};

// Pointing hands: drag hints glide from where a tool waits to its target
// (kDragHints), tap hints nudge toward their button.
const ObjectRow kHintRows[] = {
    {.name = "DragHint0", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint1", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint2", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint3", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint4", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint5", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint6", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint7", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint8", .sprite = "point_hand", .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication1", .parent = "BottleDock", .sprite = "point_hand", .pos = {-158, -394}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication2", .sprite = "point_hand", .pos = {-98, -274}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication3", .sprite = "point_hand", .pos = {-303, 65}, .size = {170, 170}, .active = false, .raycast = false},
};

// Buttons in tool order; each sits where the scroll that precedes it brings it to the middle.
constexpr float kContentStartY = -32;
const ToolButtonSpec kButtons[] = {
    {"ToolBtn0", "tool_icon_spirit", -kContentStartY}, {"ToolBtn1", "tool_icon_tray", -198},
    {"ToolBtn2", "tool_icon_injection", -418},         {"ToolBtn3", "tool_icon_stitch", -648},
    {"ToolBtn4", "tool_icon_towel", -878},             {"ToolBtn5", "tool_icon_cream", -1108},
    {"ToolBtn6", "tool_icon_bandage", -1312},
};

constexpr FrameLook kLook{
    N_("Arm Surgery!"),
    N_("Great job, Doctor!"),
    N_("Your arm is all better! Clean, stitched and wrapped up tight. Super work!"),
    N_("Ouch! I scraped my arm. Can you fix it, Doctor?"),
};

}  // namespace

void BuildArmScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kPatientRows);
  auto& level = world.Add<ArmWorkScript>(index.Get("LevelController"));
  eng::Ref<ArmWorkScript> self(&level);
  BuildToolBar(world, index, level, kButtons, kContentStartY, [self](int i) { self->ToolMethod(i); });
  // Tools and hints over the tool bar, so a waiting tool is seen whole.
  eng::BuildMore(world, index, kToolRows);
  eng::BuildMore(world, index, kHintRows);
  arm_scene::WireArmLevel(world, index, level);
  BuildOperationFrame(world, index, level, kLook);
}

}  // namespace game
