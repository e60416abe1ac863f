#include "game/levels/arm/ArmSceneParts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DragScript.h"
#include "game/core/SceneContent.h"
#include "game/core/GlideHint.h"
#include "game/core/HintLooks.h"
#include "game/core/PulseHint.h"
#include "game/core/RubbingRelay.h"
#include "game/core/StepEffects.h"
#include "game/levels/arm/ArmClips.h"
#include "game/levels/arm/ArmTriggerScript.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/lang/Wording.h"

namespace game::arm_scene {

namespace {

using eng::SceneIndex;
using eng::SceneObject;
using eng::World;

const char* const kDragTools[] = {"SpiritBottle", "Picker", "Injection", "Stitcher",
                                  "ColdTowel",    "CreamTube", "BandageRoll1", "BandageRoll2"};
const char* const kZones[] = {"CollisionObj", "CircleIndication", "CircleIndication2", "CollisionObj2",
                              "CollisionObj3", "Bandage1", "Bandage2"};

// Drag hints in DragToolIndication order (the waiting tools' docks counted).
const DragHintPath kDragHints[] = {
    {{382, -387}, {255, -303}, "Picker"},   // take the cotton
    {{382, -387}, {-545, -365}, "Picker"},  // dip it into the spirit
    {{382, -387}, {-470, 40}, "Picker"},    // wipe the red scratches
    {{540, -265}, {-90, -92}, "Injection"},    // injection into the elbow
    {{540, -265}, {-280, 10}, "Stitcher"},    // stitcher onto the cut
    {{600, -265}, {110, 75}, "ColdTowel"},     // cold towel onto the first scratch
    {{580, -268}, {-523, 124}, "CreamTube"},   // cream tube onto the first marker
    {{580, -265}, {-300, 5}, "BandageRoll1"},     // first bandage
    {{580, -265}, {215, 5}, "BandageRoll2"},      // second bandage
};

// Tools with a working end touch from that end back to where the finger holds
// them (zone px from the zone's centre), so both the tip and the finger work.
struct TipArea {
  const char* zone;
  eng::Vec2 tip, grip;
  float thickness;
};
const TipArea kTipAreas[] = {{"Injection", {-190, 0}, {0, 0}, 60},
                             {"Stitcher", {-200, 0}, {0, 0}, 80},
                             {"CollisionObj", {-40, 0}, {180, 0}, 80}};

// Cooled-scratch bursts, by the number of skin scratches left.
const eng::Vec3 kStarPositions[] = {{3.43f, 0.65f, 0}, {2.22f, -0.60f, 0}, {1.02f, 0.69f, 0}};

void AddEffects(World& world, SceneIndex& index, ArmWorkScript& level) {
  level.Taskparticle = &AddTaskStars(world, index.Get("Taskparticle"));
  level.Dropsparticle = &AddSpiritDrops(world, index.Get("Dropsparticle"));
}

void AddToolParts(World& world, SceneIndex& index, ArmWorkScript& level) {
  for (const char* name : kDragTools) world.Add<eng::CanvasGroup>(index.Get(name));
  for (const TipArea& tip : kTipAreas) ReachToGrip(index.Get(tip.zone), tip.tip, tip.grip, tip.thickness);
  for (const char* zone : kZones) world.Add<ArmTriggerScript>(index.Get(zone));

  // The picker draws above the tray; the tray's front plate is raised over it on arrival.
  world.Add<eng::Canvas>(index.Get("Picker")).sortingOrder = 10;
  world.Add<eng::Canvas>(index.Get("TrayPlate")).sortingOrder = 0;
  // The picker can be dragged from the start: it returns to its place in the tray when let go.
  auto& picker = world.Add<DragScript>(index.Get("Picker"));
  picker.canvas = level.CanvasObj;
  picker.GrabArea = GrabPoint::Pivot;
  picker.MovetoStart = Movement::Fast;
  picker.ClampType = Clamping::NonClamp;
  picker.Type = PositionType::LocalPosition;
  picker.Position = OnUpPosition::StartPosition;
  picker.Number = DragToolNumber::Second;
  index.Get("CollisionObj").Need<eng::Image>().SetEnabled(false);  // no cotton on the picker yet

  // The button on the bottle is the bottle itself to the finger: an invisible area over it.
  world.Add<eng::Image>(index.Get("SprintBtn")).color = {1, 1, 1, 0};
  for (const char* name : {"ArmBandage1", "ArmBandage2"}) index.Get(name).Need<eng::Image>().SetEnabled(false);

  AddClip(world, index.Get("Cap"), arm_clips::CapOpening());
  AddClip(world, index.Get("Injection"), arm_clips::Injecting(), true);
  AddClip(world, index.Get("StitchingObj"), arm_clips::Stitching(), true);
}

void AddHints(World& world, SceneIndex& index) {
  for (int i = 0; i < static_cast<int>(std::size(kDragHints)); ++i) {
    eng::SceneObject& hint = index.Get(Nth("DragHint", i));
    hint.SetAnchoredPosition(kDragHints[i].from - kPointingFingertip);
    world.Add<GlideHint>(hint).to = kDragHints[i].to - kPointingFingertip;
    AddToolGhost(world, hint, index.Get(kDragHints[i].tool));
  }
  MakeTapHint(world, index.Get("HandIndication1"));  // tap the bottle open
  MakeTapHint(world, index.Get("HandIndication2"));  // tap the stitch button
  world.Add<PulseHint>(index.Get("HandIndication3")).mode = PulseHint::Mode::Nudge;  // rub the creams
  for (const char* ring : {"CircleIndication", "CircleIndication2"}) world.Add<PulseHint>(index.Get(ring));
  for (int i = 1; i <= 6; ++i) world.Add<PulseHint>(index.Get(Nth("CreamMarker", i)));
  auto& title = world.Add<eng::Text>(index.Get("BlueBarTitle"));
  Say(title, N_("Arm Surgery"));
  title.fontSize = 72;
  title.color = {1, 1, 1, 1};
  title.outline = true;
}

void Bindings(World& world, SceneIndex& index, ArmWorkScript& level) {
  eng::Ref<ArmWorkScript> self(&level);
  BindButton(world, index.Get("SprintBtn"), "Sprit_Bottle_Method", [self] { self->Sprit_Bottle_Method(); });
  BindButton(world, index.Get("StitchingBtn"), "Stitching_Working", [self] { self->Stitching_Working(); });
  for (int i = 0; i < 6; ++i) {
    auto& relay = world.Add<RubbingRelay>(index.Get(Nth("CreamSpread", i + 1)));
    relay.handlerName = "Cream_Filled_Method";
    relay.onRub = [self, i] { self->Cream_Filled_Method(i); };
  }
  // The first tool can be picked from the start; the steps open the others.
  LevelFrame::SetButtonEnabled(*level.AllToolBtnOption[0], true);
}

template <size_t N>
void FillList(eng::List<SceneObject>& list, const SceneIndex& index, const char* base, int first = 1) {
  for (int i = 0; i < static_cast<int>(N); ++i) list.push_back(index.Obj(Nth(base, first + i).c_str()));
}

void Fields(SceneIndex& index, ArmWorkScript& level) {
  for (const char* name : kDragTools) level.DragTool.push_back(index.Obj(name));
  FillList<3>(level.RedScratchobj, index, "RedScratch");
  FillList<3>(level.SkinScratchobj, index, "SkinScratch");
  FillList<6>(level.SkinCircleIndication, index, "CreamMarker");
  FillList<6>(level.AllCreamsObj, index, "CreamBlob");
  FillList<6>(level.AllWhiteCreamsObj, index, "CreamSpread");
  static constexpr FieldRow<ArmWorkScript> kFields1[] = {
      {&ArmWorkScript::Cap, "Cap"},
      {&ArmWorkScript::Tray, "Tray"},
      {&ArmWorkScript::TrayPlate, "TrayPlate"},
      {&ArmWorkScript::SprintBtn, "SprintBtn"},
      {&ArmWorkScript::RedCotton, "RedCotton"},
      {&ArmWorkScript::StitchingObj, "StitchingObj"},
      {&ArmWorkScript::StitchingBtn, "StitchingBtn"},
      {&ArmWorkScript::CircleIndication, "CircleIndication"},
      {&ArmWorkScript::CircleIndication2, "CircleIndication2"},
  };
  WireFields(level, index, kFields1);
  level.SoftCotton = eng::Sprite("cotton_soaked");
  static constexpr FieldRow<ArmWorkScript> kFields2[] = {
      {&ArmWorkScript::Bandage1, "Bandage1"},
      {&ArmWorkScript::Bandage2, "Bandage2"},
      {&ArmWorkScript::BlueBar, "BlueBar"},
      {&ArmWorkScript::HandIndication1, "HandIndication1"},
      {&ArmWorkScript::HandIndication2, "HandIndication2"},
      {&ArmWorkScript::HandIndication3, "HandIndication3"},
  };
  WireFields(level, index, kFields2);
  FillList<9>(level.DragToolIndication, index, "DragHint", 0);
  FillList<3>(level.IceIndication, index, "TowelHint");
  level.StarparticlePos.assign(std::begin(kStarPositions), std::end(kStarPositions));
}

}  // namespace

void WireArmLevel(World& world, SceneIndex& index, ArmWorkScript& level) {
  level.CanvasObj = index.root->Get<eng::Canvas>();
  Fields(index, level);
  AddEffects(world, index, level);
  AddToolParts(world, index, level);
  AddHints(world, index);
  Bindings(world, index, level);
}

}  // namespace game::arm_scene
