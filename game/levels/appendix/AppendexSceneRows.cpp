// The object tables of "AppendexScene". Wound pictures lie on the incision,
// centred at kIncision and slanted like it; tools wait off screen.
#include "game/levels/appendix/AppendexSceneParts.h"

namespace game::appendix_scene {

namespace {

using eng::ObjectRow;

constexpr eng::Vec2 C = kIncision;
constexpr float kSlant = kIncisionSlant;
constexpr eng::Vec2 kPark = kParking;

// Where the tilted tube's nozzle lands for each cream: circle, blob and spread share it.
// Where the tube's nozzle squeezes each cream (its squeeze glides, moved by the tube's dock).
constexpr eng::Vec2 kCream0{-327, -33}, kCream1{-124, 58}, kCream2{84, 172};
// The spirit spots along the stitched line.
constexpr eng::Vec2 kSpot0{-207, -14}, kSpot1{-122, 40}, kSpot2{-38, 94}, kSpot3{47, 148};

const ObjectRow kPatient[] = {
    {.name = "Background", .sprite = "appendix_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Patient", .sprite = "appendix_patient", .pos = {-100, 0}, .size = {1300, 800}, .raycast = false},
    // The line the pen draws and the cut along it: both filled from the left.
    {.name = "WhitelineDraw", .sprite = "appendix_incision_line", .pos = C, .size = {420, 40}, .rotation = kSlant, .raycast = false},
    {.name = "AppendexCutPicture", .sprite = "appendix_cut", .pos = C, .size = {420, 60}, .rotation = kSlant, .raycast = false},
    {.name = "AppendexCleanCut", .sprite = "appendix_clean_cut", .pos = C, .size = {420, 60}, .alpha = 0, .rotation = kSlant, .raycast = false},
    {.name = "BloodSmear0", .sprite = "appendix_blood_smear", .pos = {-194, -6}, .size = {150, 100}, .tag = "RED", .rotation = 25, .raycast = false},
    {.name = "BloodSmear1", .sprite = "appendix_blood_smear", .pos = {-80, 67}, .size = {150, 100}, .tag = "RED", .rotation = 40, .raycast = false},
    {.name = "BloodSmear2", .sprite = "appendix_blood_smear", .pos = {34, 140}, .size = {150, 100}, .tag = "RED", .rotation = 30, .raycast = false},
    // The opening stages, one shown at a time.
    {.name = "AppendexCut1", .sprite = "appendix_open1", .pos = C, .size = {460, 300}, .active = false, .rotation = kSlant, .raycast = false},
    {.name = "AppendexCut2", .sprite = "appendix_open2", .pos = C, .size = {460, 300}, .active = false, .rotation = kSlant, .raycast = false},
    {.name = "AppendexCut3", .sprite = "appendix_open3", .pos = C, .size = {460, 300}, .active = false, .rotation = kSlant, .raycast = false},
    {.name = "AppendexCut4", .sprite = "appendix_open4", .pos = C, .size = {460, 300}, .active = false, .rotation = kSlant, .raycast = false},
    // The appendix shows only with the widest opening. The anchor undoes the
    // incision's slant, so the appendix swings in screen degrees.
    {.name = "VeinAnchor", .parent = "AppendexCut4", .pos = {-40.1f, 59.9f}, .size = {10, 10}, .rotation = -kSlant},
    {.name = "SmallIntestinevein", .parent = "VeinAnchor", .size = {10, 10}},
    {.name = "VeinPicture", .parent = "SmallIntestinevein", .sprite = "appendix_vein", .size = {220, 80}, .rotation = -41,
     .pivot = {0.9273f, 0.525f}, .raycast = false},
    {.name = "AppendixPicture", .parent = "SmallIntestinevein", .sprite = "appendix_appendix", .pos = {-142, 123},
     .size = {170, 120}, .pivot = {0.8824f, 0.7167f}, .raycast = false},
    {.name = "StitchingObj1", .parent = "AppendexCut4", .sprite = "appendix_stitches_inner", .size = {380, 120}, .raycast = false},
    {.name = "StitchingObj2", .sprite = "appendix_stitches_skin", .pos = C, .size = {420, 120}, .active = false, .rotation = kSlant, .raycast = false},
    // The holders hang under a frame on the incision; they wait off screen.
    {.name = "HolderFrame", .pos = {-77.5f, 56}, .size = {10, 10}},
    {.name = "Holder1", .parent = "HolderFrame", .sprite = "appendix_holder", .pos = {2128, 226}, .size = {240, 140}, .rotation = 122.5f,
     .pivot = {0.9833f, 0.5f}, .raycast = false},
    {.name = "Holder2", .parent = "HolderFrame", .sprite = "appendix_holder", .pos = {2123, -204}, .size = {240, 140}, .rotation = -57.5f,
     .pivot = {0.9833f, 0.5f}, .raycast = false},
    // Spirit spots: invisible until dabbed.
    {.name = "YellowSpot0", .sprite = "appendix_yellow_spot", .pos = kSpot0, .size = {110, 90}, .tag = "SkinScratch", .alpha = 0, .rotation = kSlant, .raycast = false},
    {.name = "YellowSpot1", .sprite = "appendix_yellow_spot", .pos = kSpot1, .size = {110, 90}, .tag = "SkinScratch", .alpha = 0, .rotation = kSlant, .raycast = false},
    {.name = "YellowSpot2", .sprite = "appendix_yellow_spot", .pos = kSpot2, .size = {110, 90}, .tag = "SkinScratch", .alpha = 0, .rotation = kSlant, .raycast = false},
    {.name = "YellowSpot3", .sprite = "appendix_yellow_spot", .pos = kSpot3, .size = {110, 90}, .tag = "SkinScratch", .alpha = 0, .rotation = kSlant, .raycast = false},
    // Creams: circle (where the tube touches), blob (grows), spread (rubbed in).
    {.name = "CreamCircle0", .sprite = "hint_ring", .pos = kCream0, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle1", .sprite = "hint_ring", .pos = kCream1, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamCircle2", .sprite = "hint_ring", .pos = kCream2, .size = {130, 130}, .tag = "SkinCircleIndication", .trigger = {80, 80}, .active = false, .raycast = false},
    {.name = "CreamBlob0", .sprite = "cream_blob", .pos = kCream0, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob1", .sprite = "cream_blob", .pos = kCream1, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamBlob2", .sprite = "cream_blob", .pos = kCream2, .size = {120, 90}, .scale = {0, 0}, .raycast = false},
    {.name = "CreamSpread0", .sprite = "cream_spread", .pos = kCream0, .size = {260, 200}, .active = false, .alpha = 0},
    {.name = "CreamSpread1", .sprite = "cream_spread", .pos = kCream1, .size = {260, 200}, .active = false, .alpha = 0},
    {.name = "CreamSpread2", .sprite = "cream_spread", .pos = kCream2, .size = {260, 200}, .active = false, .alpha = 0},
    // The dressing the bandage leaves (its image shows on contact).
    {.name = "ArmBandage1", .sprite = "appendix_bandage_on", .pos = C, .size = {560, 320}, .trigger = {300, 80}, .rotation = kSlant, .raycast = false},
    // Target zones; the ones on the incision lie along it.
    {.name = "CircleIndication1", .sprite = "hint_ring", .pos = C, .size = {220, 220}, .trigger = {160, 160}, .active = false, .rotation = kSlant, .raycast = false},
    {.name = "CircleIndication2", .sprite = "hint_ring", .pos = {-258, 194}, .size = {160, 160}, .trigger = {110, 110}, .active = false, .raycast = false},
    {.name = "CircleIndication3", .sprite = "hint_ring", .pos = C, .size = {220, 220}, .trigger = {160, 160}, .active = false, .rotation = kSlant, .raycast = false},
    // The scissors that close on the appendix: two open halves round one screw.
    {.name = "ScissorObj", .pos = {-157, 252}, .size = {10, 10}, .active = false, .rotation = 30},
    {.name = "ScissorLeftSide", .parent = "ScissorObj", .sprite = "appendix_scissor_left", .size = {300, 90}, .rotation = -18,
     .pivot = {0.4167f, 0.5f}, .raycast = false},
    {.name = "ScissorRightSide", .parent = "ScissorObj", .sprite = "appendix_scissor_right", .size = {300, 90}, .rotation = 18,
     .pivot = {0.4167f, 0.5f}, .raycast = false},
    // Tap buttons: opening and closing the incision, and the two stitchings.
    {.name = "AppendexAppendexCuttingBtn", .sprite = "tool_slot", .pos = {-800, -330}, .size = {200, 200}},
    {.name = "OpeningIcon", .parent = "AppendexAppendexCuttingBtn", .sprite = "appendix_icon_open", .pos = {0, 6}, .size = {160, 160}, .raycast = false},
    {.name = "StitchingBtn1", .sprite = "btn_stitch", .pos = {-580, -330}, .size = {200, 200}, .active = false},
    {.name = "StitchingBtn2", .sprite = "btn_stitch", .pos = {-580, -330}, .size = {200, 200}, .active = false},
    {.name = "Taskparticle", .pos = C, .size = {10, 10}},
    {.name = "BlueBar", .sprite = "banner", .pos = {39, 462}, .size = {980, 240}, .scale = {0.55f, 0.55f}, .raycast = false},
    {.name = "BlueBarTitle", .parent = "BlueBar", .pos = {0, 18}, .size = {760, 110}},
    {.name = "LevelController", .size = {10, 10}},
};

// Tool tips carry the trigger areas (offsets set in the wiring); trays carry
// their tool, its cotton (just above the tool's tip: a short move up takes it)
// and a plate drawn over them.
// Docks shift where a tool rests and parks, so each waiting tool lies whole in
// the play area left of the tool bar; the bottle and the second tray share one,
// since the picker dips into the bottle from that tray.
const ObjectRow kTools[] = {
    {.name = "TrayDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "BottleDock", .pos = {-200, 0}, .size = {10, 10}},
    {.name = "ScissorDock", .pos = {-100, 0}, .size = {10, 10}},
    {.name = "StitcherDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "BandageDock", .pos = {-120, 0}, .size = {10, 10}},
    {.name = "PinkPenObj", .sprite = "appendix_pen", .pos = kPark, .size = {320, 70}, .trigger = {60, 60}, .pivot = {0.9375f, 0.5f}},
    {.name = "Scalpel1", .sprite = "appendix_scalpel", .pos = kPark, .size = {340, 80}, .trigger = {60, 60}},
    {.name = "Tray", .parent = "TrayDock", .sprite = "tray", .pos = kPark, .size = {520, 260}, .raycast = false},
    {.name = "Cotton", .parent = "Tray", .sprite = "cotton_ball", .pos = {-205, 70}, .size = {90, 80}, .tag = "Cotton", .trigger = {70, 70}, .raycast = false},
    {.name = "CottonForceps", .parent = "Tray", .sprite = "appendix_forceps", .pos = {-78, -22}, .size = {380, 100}},
    {.name = "CollisionObj", .parent = "CottonForceps", .sprite = "cotton_ball", .pos = {-160, 0}, .size = {90, 80}, .trigger = {80, 80}, .raycast = false},
    {.name = "RedCotton", .parent = "CollisionObj", .sprite = "cotton_red", .size = {90, 80}, .alpha = 0, .raycast = false},
    {.name = "TrayPlate", .parent = "Tray", .sprite = "tray_plate", .pos = {0, -70}, .size = {520, 120}, .raycast = false},
    {.name = "ScissorObjDrag", .parent = "ScissorDock", .sprite = "appendix_scissor", .pos = kPark, .size = {320, 180}, .trigger = {60, 60}},
    {.name = "Scalpel2", .sprite = "appendix_scalpel2", .pos = kPark, .size = {340, 80}, .trigger = {60, 60}, .scale = {0.5f, 0.5f}},
    {.name = "InnerStitcher", .parent = "StitcherDock", .sprite = "tool_stitcher", .pos = kPark, .size = {380, 120}, .tag = "Stitch", .trigger = {80, 80}},
    {.name = "SprayBottle1", .sprite = "tool_spray_bottle", .pos = kPark, .size = {200, 320}, .tag = "SaprayBottle", .trigger = {160, 220}, .scale = {0.9f, 0.9f}},
    {.name = "SaprayCap1", .parent = "SprayBottle1", .sprite = "spray_cap", .pos = {0, 100}, .size = {110, 90}, .raycast = false},
    {.name = "Saprayparticle1", .parent = "SprayBottle1", .sprite = "spray_cloud", .pos = {-50, 93}, .size = {260, 200}, .scale = {0, 0},
     .pivot = {0.97f, 0.5f}, .raycast = false},
    {.name = "SkinStitcher", .parent = "StitcherDock", .sprite = "tool_stitcher", .pos = kPark, .size = {380, 120}, .tag = "Stitch2", .trigger = {80, 80}},
    // The spirit bottle comes from the left; its button covers it, unseen.
    {.name = "SpiritBottle", .parent = "BottleDock", .sprite = "tool_spirit_bottle", .pos = {-1300, -251}, .size = {220, 300}, .tag = "Sprint"},
    {.name = "Cap", .parent = "SpiritBottle", .sprite = "tool_spirit_cap", .pos = {0, 120}, .size = {120, 80}, .raycast = false},
    {.name = "SprintBtn", .parent = "SpiritBottle", .sprite = "tool_spirit_bottle", .size = {220, 300}, .alpha = 0},
    {.name = "Dropsparticle", .parent = "SpiritBottle", .pos = {0, 130}, .size = {10, 10}},
    {.name = "Tray2", .parent = "BottleDock", .sprite = "appendix_tray2", .pos = {kPark.x, 265}, .size = {520, 260}, .raycast = false},
    {.name = "Cotton2", .parent = "Tray2", .sprite = "cotton_ball", .pos = {-205, 70}, .size = {90, 80}, .tag = "Cotton", .trigger = {70, 70}, .raycast = false},
    {.name = "Picker", .parent = "Tray2", .sprite = "tool_picker", .pos = {-78, -22}, .size = {420, 110}},
    {.name = "CollisionObjPicker", .parent = "Picker", .sprite = "cotton_ball", .pos = {-180, 0}, .size = {90, 80}, .trigger = {80, 80}, .raycast = false},
    {.name = "TrayPlate2", .parent = "Tray2", .sprite = "appendix_tray_plate2", .pos = {0, -70}, .size = {520, 120}, .raycast = false},
    {.name = "SprayBottle2", .sprite = "appendix_spray2_bottle", .pos = kPark, .size = {200, 320}, .tag = "SaprayBottle2", .trigger = {160, 220}, .scale = {0.9f, 0.9f}},
    {.name = "SaprayCap2", .parent = "SprayBottle2", .sprite = "appendix_spray2_cap", .pos = {0, 100}, .size = {110, 90}, .raycast = false},
    {.name = "Saprayparticle2", .parent = "SprayBottle2", .sprite = "spray_cloud", .pos = {-50, 93}, .size = {260, 200}, .scale = {0, 0},
     .pivot = {0.97f, 0.5f}, .raycast = false},
    // The tube hangs from its nozzle: the finger carries the nozzle and the tilts
    // turn round it; its dock keeps the waiting tube left of the tool bar.
    {.name = "TubeDock", .pos = {-220, 0}, .size = {10, 10}},
    {.name = "CreamTube", .parent = "TubeDock", .sprite = "tool_cream_tube", .pos = kPark, .size = {300, 110}, .pivot = {0.0333f, 0.527f}},
    {.name = "CollisionObj3", .parent = "CreamTube", .size = {60, 60}, .trigger = {60, 60}},  // at the nozzle
    {.name = "BandageTool", .parent = "BandageDock", .sprite = "tool_bandage", .pos = kPark, .size = {360, 160}},
    {.name = "Bandage1", .parent = "BandageTool", .pos = {-60, -20}, .size = {200, 120}, .trigger = {200, 120}, .active = false},
};

// A pointing hand's fingertip is at (-77, 14) from its centre; the hands are
// placed so the fingertip starts at the tool (drag hints) or at the button.
const ObjectRow kHints[] = {
    {.name = "DragHint0", .sprite = "point_hand", .pos = {737, -279}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint1", .sprite = "point_hand", .pos = {737, -279}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint2", .sprite = "point_hand", .pos = {459, -401}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint3", .sprite = "point_hand", .pos = {459, -401}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint4", .sprite = "point_hand", .pos = {637, -379}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint5", .sprite = "point_hand", .pos = {737, -279}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint6", .sprite = "point_hand", .pos = {617, -279}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint7", .sprite = "point_hand", .pos = {737, -179}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint8", .sprite = "point_hand", .pos = {617, -179}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint9", .sprite = "point_hand", .pos = {459, -301}, .size = {170, 170}, .active = false, .raycast = false},
    // Dabbing: rings show the unseen spots, and a hand glides to the first.
    {.name = "DragHint10", .size = {10, 10}, .active = false},
    {.name = "SpotRing0", .parent = "DragHint10", .sprite = "hint_ring", .pos = kSpot0, .size = {120, 120}, .raycast = false},
    {.name = "SpotRing1", .parent = "DragHint10", .sprite = "hint_ring", .pos = kSpot1, .size = {120, 120}, .raycast = false},
    {.name = "SpotRing2", .parent = "DragHint10", .sprite = "hint_ring", .pos = kSpot2, .size = {120, 120}, .raycast = false},
    {.name = "SpotRing3", .parent = "DragHint10", .sprite = "hint_ring", .pos = kSpot3, .size = {120, 120}, .raycast = false},
    {.name = "DragHint10Hand", .parent = "DragHint10", .sprite = "point_hand", .pos = {459, -301}, .size = {170, 170}, .raycast = false},
    {.name = "DragHint11", .sprite = "point_hand", .pos = {737, -179}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint12", .sprite = "point_hand", .pos = {459, -301}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint13", .sprite = "point_hand", .pos = {657, -182}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "DragHint14", .sprite = "point_hand", .pos = {617, -179}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication1", .sprite = "point_hand", .pos = {-613, -344}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication2", .parent = "BottleDock", .sprite = "point_hand", .pos = {-163, -265}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication3", .sprite = "point_hand", .pos = {-393, -344}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication4", .sprite = "point_hand", .pos = {-393, -344}, .size = {170, 170}, .active = false, .raycast = false},
    {.name = "HandIndication5", .sprite = "point_hand", .pos = {81, -61}, .size = {170, 170}, .active = false, .raycast = false},
};

}  // namespace

std::span<const eng::ObjectRow> PatientRows() { return kPatient; }
std::span<const eng::ObjectRow> ToolRows() { return kTools; }
std::span<const eng::ObjectRow> HintRows() { return kHints; }

}  // namespace game::appendix_scene
