// The objects of the hand scene's play area, bottom to top: the patient and
// its marks, the target zones, the tools (off screen until picked), the hints.
#include "game/levels/hand/HandSceneRows.h"

#include "engine/scene/World.h"

namespace game {

namespace {

using eng::ObjectRow;

// Tools wait here, off screen to the right, until their button is pressed.
constexpr eng::Vec2 kParked{1660, -265};

const ObjectRow kPatientRows[] = {
    {.name = "Wound", .sprite = "hand_wound", .pos = {-380, 15}, .size = {300, 200}, .raycast = false},
    {.name = "RedMark1", .sprite = "hand_red_mark", .pos = {-540, -95}, .size = {140, 110}, .tag = "RED", .raycast = false},
    {.name = "RedMark2", .sprite = "hand_red_mark", .pos = {-300, 115}, .size = {140, 110}, .tag = "RED", .raycast = false},
    {.name = "RedMark3", .sprite = "hand_red_mark", .pos = {-250, -90}, .size = {140, 110}, .tag = "RED", .raycast = false},
    {.name = "SkinScratch1", .sprite = "hand_scratch", .pos = {70, 70}, .size = {160, 90}, .tag = "SkinScratch", .raycast = false},
    {.name = "SkinScratch2", .sprite = "hand_scratch", .pos = {210, -60}, .size = {160, 90}, .tag = "SkinScratch", .raycast = false},
    {.name = "SkinScratch3", .sprite = "hand_scratch", .pos = {330, 90}, .size = {160, 90}, .tag = "SkinScratch", .raycast = false},
    // The stitches sit on the cut; the stitching clip shows them one by one.
    {.name = "StitchingObj", .pos = {-380, 15}, .size = {300, 200}},
    {.name = "Stitch1", .parent = "StitchingObj", .sprite = "stitch", .pos = {-69, -15}, .size = {70, 40}, .active = false, .rotation = 12, .raycast = false},
    {.name = "Stitch2", .parent = "StitchingObj", .sprite = "stitch", .pos = {-23, -5}, .size = {70, 40}, .active = false, .rotation = 12, .raycast = false},
    {.name = "Stitch3", .parent = "StitchingObj", .sprite = "stitch", .pos = {23, 5}, .size = {70, 40}, .active = false, .rotation = 12, .raycast = false},
    {.name = "Stitch4", .parent = "StitchingObj", .sprite = "stitch", .pos = {69, 15}, .size = {70, 40}, .active = false, .rotation = 12, .raycast = false},
    // The stitch button belongs to the stitches, so their clip can put it away after the last one.
    {.name = "StitchingBtn", .parent = "StitchingObj", .sprite = "btn_stitch", .pos = {0, -315}, .size = {180, 180}, .active = false},
    {.name = "BlueBelt", .sprite = "hand_belt_on", .pos = {-110, 5}, .size = {240, 420}, .active = false, .raycast = false},
    // Cream blobs grow from nothing when the tube lays them; the spreads take the rubbing.
    {.name = "CreamBlob1", .sprite = "cream_blob", .pos = {-595, 90}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob2", .sprite = "cream_blob", .pos = {-603, -9}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob3", .sprite = "cream_blob", .pos = {-363, 45}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob4", .sprite = "cream_blob", .pos = {-196, 168}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob5", .sprite = "cream_blob", .pos = {-42, 83}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob6", .sprite = "cream_blob", .pos = {-26, -30}, .size = {100, 75}, .scale = {0, 0}, .raycast = false},
    // Small enough that no spread covers a neighbour's centre (the closest circles are 99 px apart).
    // The circles sit where the tube's nozzle stands for each dot (its glides, moved by the tube's dock).
    {.name = "WhiteCream1", .sprite = "cream_spread", .pos = {-595, 90}, .size = {128, 96}, .active = false, .alpha = 0},
    {.name = "WhiteCream2", .sprite = "cream_spread", .pos = {-603, -9}, .size = {128, 96}, .active = false, .alpha = 0},
    {.name = "WhiteCream3", .sprite = "cream_spread", .pos = {-363, 45}, .size = {128, 96}, .active = false, .alpha = 0},
    {.name = "WhiteCream4", .sprite = "cream_spread", .pos = {-196, 168}, .size = {128, 96}, .active = false, .alpha = 0},
    {.name = "WhiteCream5", .sprite = "cream_spread", .pos = {-42, 83}, .size = {128, 96}, .active = false, .alpha = 0},
    {.name = "WhiteCream6", .sprite = "cream_spread", .pos = {-26, -30}, .size = {128, 96}, .active = false, .alpha = 0},
    // The finished bandage: on the hand from the start, its picture off until the bandage lands.
    {.name = "ArmBandage1", .sprite = "hand_bandage_on", .pos = {-380, 5}, .size = {700, 420}, .trigger = {360, 300}, .raycast = false},
};

const ObjectRow kZoneRows[] = {
    {.name = "CircleIndication", .sprite = "hint_ring", .pos = {-110, 5}, .size = {240, 240}, .trigger = {200, 300}, .active = false, .raycast = false},
    {.name = "CircleIndication2", .sprite = "hint_ring", .pos = {-380, 15}, .size = {240, 240}, .trigger = {220, 160}, .active = false, .raycast = false},
    {.name = "CircleIndication3", .sprite = "hint_ring", .pos = {5, -5}, .size = {260, 260}, .trigger = {200, 260}, .active = false, .raycast = false},
    {.name = "IceHint1", .sprite = "hint_ring", .pos = {70, 70}, .size = {150, 150}, .tag = "IceIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "IceHint2", .sprite = "hint_ring", .pos = {210, -60}, .size = {150, 150}, .tag = "IceIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "IceHint3", .sprite = "hint_ring", .pos = {330, 90}, .size = {150, 150}, .tag = "IceIndication", .trigger = {100, 100}, .active = false, .raycast = false},
    {.name = "CreamCircle1", .sprite = "hint_ring", .pos = {-595, 90}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle2", .sprite = "hint_ring", .pos = {-603, -9}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle3", .sprite = "hint_ring", .pos = {-363, 45}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle4", .sprite = "hint_ring", .pos = {-196, 168}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle5", .sprite = "hint_ring", .pos = {-42, 83}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle6", .sprite = "hint_ring", .pos = {-26, -30}, .size = {110, 110}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
};

// Docks shift where a tool rests and parks, so each waiting tool lies whole in
// the play area left of the tool bar; the bottle and the tray share one, since
// the picker dips into the bottle from the tray.
const ObjectRow kToolRows[] = {
    {.name = "BottleDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "BeltDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "StitcherDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "IceDock", .pos = {-40, 0}, .size = {10, 10}},
    {.name = "BandageDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "SpiritBottle", .parent = "BottleDock", .sprite = "tool_spirit_bottle", .pos = kParked, .size = {220, 300}, .tag = "Sprint"},
    {.name = "Cap", .parent = "SpiritBottle", .sprite = "tool_spirit_cap", .pos = {0, 120}, .size = {120, 80}, .raycast = false},
    // Tapping the bottle opens it: an invisible button over the whole bottle.
    {.name = "SprintBtn", .parent = "SpiritBottle", .sprite = "tool_spirit_bottle", .size = {220, 300}, .alpha = 0},
    {.name = "Tray", .parent = "BottleDock", .sprite = "tray", .pos = kParked, .size = {520, 260}, .raycast = false},
    {.name = "Cotton", .parent = "Tray", .sprite = "cotton_ball", .pos = {-60, 62}, .size = {90, 80}, .tag = "Cotton", .trigger = {70, 60}, .raycast = false},
    {.name = "Picker", .parent = "Tray", .sprite = "tool_picker", .pos = {-78, -22}, .size = {420, 110}},
    // The picker's first child: the cotton it carries (the dipping soaks this picture).
    {.name = "CollisionObj", .parent = "Picker", .sprite = "cotton_ball", .pos = {-180, 0}, .size = {90, 80}, .trigger = {80, 80}, .raycast = false},
    {.name = "RedCotton", .parent = "Picker", .sprite = "cotton_red", .pos = {-180, 0}, .size = {90, 80}, .alpha = 0, .raycast = false},
    {.name = "TrayPlate", .parent = "Tray", .sprite = "tray_plate", .pos = {0, -70}, .size = {520, 120}, .raycast = false},
    {.name = "BlueBeltTool", .parent = "BeltDock", .sprite = "hand_blue_belt", .pos = kParked, .size = {520, 140}, .tag = "BlueBelt", .trigger = {300, 110}},
    {.name = "Stitcher", .parent = "StitcherDock", .sprite = "tool_stitcher", .pos = kParked, .size = {380, 120}, .tag = "Stitch", .trigger = {80, 80}},
    {.name = "IceCube", .parent = "IceDock", .sprite = "hand_ice", .pos = kParked, .size = {200, 180}},
    {.name = "CollisionObj2", .parent = "IceCube", .pos = {-14, -21}, .size = {110, 100}, .trigger = {110, 100}},
    // The tube hangs from its nozzle: the finger carries the nozzle, the tilt
    // turns round it, and the glides between dots stand the nozzle on each
    // circle (the circles lie where those glides end). Its dock keeps the
    // waiting tube left of the tool bar.
    {.name = "TubeDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "CreamTube", .parent = "TubeDock", .sprite = "tool_cream_tube", .pos = kParked, .size = {300, 110}, .pivot = {0.0333f, 0.527f}},
    {.name = "CollisionObj3", .parent = "CreamTube", .size = {60, 60}, .trigger = {60, 60}},  // at the nozzle
    {.name = "SprayBottle", .sprite = "tool_spray_bottle", .pos = kParked, .size = {200, 320}, .tag = "SaprayBottle", .trigger = {160, 240}, .scale = {0.9f, 0.9f}},
    // The cloud grows out of the nozzle (its pivot is the cloud's right-edge point).
    {.name = "Saprayparticle", .parent = "SprayBottle", .sprite = "spray_cloud", .pos = {-50, 93}, .size = {260, 200}, .scale = {0, 0}, .pivot = {0.97f, 0.5f}, .raycast = false},
    {.name = "SaprayCap", .parent = "SprayBottle", .sprite = "spray_cap", .pos = {0, 100}, .size = {110, 90}, .raycast = false},
    {.name = "BandageRoll", .parent = "BandageDock", .sprite = "tool_bandage", .pos = kParked, .size = {360, 160}},
    {.name = "Bandage1", .parent = "BandageRoll", .pos = {-60, -20}, .size = {200, 120}, .trigger = {200, 120}, .active = false},
};

const ObjectRow kHintRows[] = {
    {.name = "HandIndication1", .parent = "BottleDock", .sprite = "point_hand", .pos = {-148, -354}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication2", .sprite = "point_hand", .pos = {-263, -314}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication3", .sprite = "point_hand", .pos = {-219, -14}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragToolIndication0", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication1", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication2", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication3", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication4", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication5", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication6", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication7", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "DragToolIndication8", .sprite = "point_hand", .size = {150, 150}, .active = false, .raycast = false},
    {.name = "Taskparticle", .pos = {-300, 40}, .size = {10, 10}},
    {.name = "Dropsparticle", .parent = "BottleDock", .pos = {-345, -235}, .size = {10, 10}},
    // The worried patient watches from the top all through; the bar it used to
    // sit on still slides away when the bandage tool comes.
    {.name = "BlueBar", .pos = {39, 430}, .size = {300, 200}},
    {.name = "BlueBarFace", .sprite = "patient_worried", .pos = {39, 430}, .size = {200, 200}, .raycast = false},
};

}  // namespace

void BuildHandRows(eng::World& world, eng::SceneIndex& index) {
  eng::BuildMore(world, index, kPatientRows);
  eng::BuildMore(world, index, kZoneRows);
  eng::BuildMore(world, index, kToolRows);
  eng::BuildMore(world, index, kHintRows);
}

}  // namespace game
