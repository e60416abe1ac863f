// What "AppendexScene" adds to its object tables: behaviours, effects, clips,
// button and rubbing bindings, and the controller's fields.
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
#include "game/core/GlideHint.h"
#include "game/core/HintLooks.h"
#include "game/core/SceneContent.h"
#include "game/core/PulseHint.h"
#include "game/core/RubbingRelay.h"
#include "game/core/StepEffects.h"
#include "game/levels/appendix/AppendexSceneParts.h"
#include "game/levels/appendix/BleedsWithCut.h"
#include "game/levels/appendix/AppendexTriggerScript.h"
#include "game/levels/appendix/AppendexWorkScript.h"
#include "game/lang/Wording.h"

namespace game::appendix_scene {

namespace {

using eng::SceneIndex;
using eng::SceneObject;
using eng::World;

// DragTool by tool index. Both cutting tools are named "AppendexCut" once wired
// (the zones know them by that name); their rows have names of their own.
const char* const kDragTools[AppendexWorkScript::kToolCount] = {
    "PinkPenObj",   "Scalpel1",   "CottonForceps", "ScissorObjDrag", "Scalpel2",     "InnerStitcher", "SprayBottle1",
    "SkinStitcher", "SpiritBottle", "Picker",      "SprayBottle2",   "CreamTube",    "BandageTool"};
const char* const kCuttingTools[] = {"Scalpel1", "Scalpel2"};

const char* const kZones[] = {"CircleIndication1", "CircleIndication2", "CircleIndication3", "CollisionObj",
                              "CollisionObjPicker", "CollisionObj3",    "Bandage1"};

// Tools with a working end touch from that end back to where the finger holds
// them (px from the picture's centre; the pen is held at its pivot, near its
// back end), so both the tip and the finger on the target work.
struct TipArea {
  const char* zone;
  eng::Vec2 tip, grip;
  float thickness;
};
const TipArea kTips[] = {
    {"PinkPenObj", {-182, 0}, {140, 0}, 60},   {"Scalpel1", {-180, 0}, {0, 0}, 60},
    {"Scalpel2", {-180, 0}, {0, 0}, 60},       {"ScissorObjDrag", {-141, 0}, {0, 0}, 60},
    {"InnerStitcher", {-200, 0}, {0, 0}, 80},  {"SkinStitcher", {-200, 0}, {0, 0}, 80},
    {"CollisionObj", {-40, 0}, {160, 0}, 80},  {"CollisionObjPicker", {-40, 0}, {180, 0}, 80},
};
// The dressing is touched on its lower half, clear of the zone on the incision,
// which would otherwise log its first line for it whenever it is shown.
constexpr eng::Vec2 kDressingArea{0, -140};

// Where each drag hint's hand glides: where the finger must be for the tool's tip to touch its target.
const eng::Vec2 kDragHintGoals[15] = {{289, 53},  {147, 53},   {332, -309}, {157, 53},  {-70, 180},
                                      {147, 53},  {157, 53},   {-3, 53},    {157, 53},  {332, -209},
                                      {50, -28},  {-3, 53},    {-288, -265}, {-250, -47}, {127, -37}};

// The tool each drag hint's hand carries a faint copy of, in hint order.
const char* const kHintTools[15] = {"PinkPenObj",    "Scalpel1",     "CottonForceps", "CottonForceps", "ScissorObjDrag",
                                    "Scalpel2",      "InnerStitcher", "SprayBottle1", "SkinStitcher",  "Picker",
                                    "Picker",        "SprayBottle2", "Picker",        "CreamTube",     "BandageTool"};

void FillFromLeft(SceneIndex& index, const char* name) {
  auto& img = index.Get(name).Need<eng::Image>();
  img.fillMethod = eng::FillMethod::Horizontal;
  img.fillOrigin = 0;
  img.SetFillAmount(0);
}

void AddEffects(World& world, SceneIndex& index, AppendexWorkScript& level) {
  level.Taskparticle = &AddTaskStars(world, index.Get("Taskparticle"));
  level.Dropsparticle = &AddSpiritDrops(world, index.Get("Dropsparticle"));
}

// The cotton forceps and the picker come with their drag behaviour: they go
// back to their place in the tray when let go.
void TrayTool(World& world, SceneObject& tool, AppendexWorkScript& level) {
  auto& drag = world.Add<DragScript>(tool);
  drag.canvas = level.CanvasObj;
  drag.GrabArea = GrabPoint::Pivot;
  drag.MovetoStart = Movement::Fast;
  drag.ClampType = Clamping::NonClamp;
  drag.Type = PositionType::LocalPosition;
  drag.Position = OnUpPosition::StartPosition;
  drag.Number = DragToolNumber::Forth;  // the tool bar names the level when the tray comes
}

// Where each blood smear lies along the cut (0 its left end, 1 its right).
const float kSmearAlongCut[] = {0.18f, 0.5f, 0.82f};

void AddPictures(World& world, SceneIndex& index) {
  for (const char* name : {"WhitelineDraw", "AppendexCutPicture", "StitchingObj1", "StitchingObj2"})
    FillFromLeft(index, name);
  // The blood wells up where the cut has come.
  for (int i = 0; i < 3; ++i) {
    SceneObject& smear = index.Get(Nth("BloodSmear", i));
    world.Add<eng::CanvasGroup>(smear);
    auto& bleed = world.Add<BleedsWithCut>(smear);
    bleed.cut = index.Comp<eng::Image>("AppendexCutPicture");
    bleed.at = kSmearAlongCut[i];
  }
  // Shown only when taken or put on.
  for (const char* name : {"ArmBandage1", "CollisionObj", "CollisionObjPicker"})
    index.Get(name).Need<eng::Image>().SetEnabled(false);
}

void AddToolParts(World& world, SceneIndex& index, AppendexWorkScript& level) {
  for (const char* name : kDragTools) world.Add<eng::CanvasGroup>(index.Get(name));
  for (const TipArea& tip : kTips) ReachToGrip(index.Get(tip.zone), tip.tip, tip.grip, tip.thickness);
  index.Get("ArmBandage1").Need<eng::BoxTrigger>().offset = kDressingArea;
  for (const char* zone : kZones) world.Add<AppendexTriggerScript>(index.Get(zone));
  // Plates are raised over their tray's tools when the tray arrives; the picker over everything while dipping.
  for (const char* name : {"TrayPlate", "TrayPlate2", "Picker"}) world.Add<eng::Canvas>(index.Get(name)).sortingOrder = 0;
  TrayTool(world, index.Get("CottonForceps"), level);
  TrayTool(world, index.Get("Picker"), level);
  AddClip(world, index.Get("Cap"), SpiritCapClip(), false);
  AddClip(world, index.Get("StitchingObj1"), InnerStitchingClip(), true);
  AddClip(world, index.Get("StitchingObj2"), SkinStitchingClip(), true);
}

void AddHints(World& world, SceneIndex& index) {
  for (int i = 0; i < 15; ++i) {
    const std::string name = i == 10 ? "DragHint10Hand" : Nth("DragHint", i);
    world.Add<GlideHint>(index.Get(name)).to = kDragHintGoals[i];
    AddToolGhost(world, index.Get(name), index.Get(kHintTools[i]));
  }
  // The opening and stitch buttons and the bottle are tapped; the creams are rubbed.
  for (int i = 1; i <= 4; ++i) MakeTapHint(world, index.Get(Nth("HandIndication", i)));
  world.Add<PulseHint>(index.Get("HandIndication5")).mode = PulseHint::Mode::Nudge;
  for (const char* ring : {"CircleIndication1", "CircleIndication2", "CircleIndication3"}) world.Add<PulseHint>(index.Get(ring));
  for (int i = 0; i < 3; ++i) world.Add<PulseHint>(index.Get(Nth("CreamCircle", i)));
  for (int i = 0; i < 4; ++i) world.Add<PulseHint>(index.Get(Nth("SpotRing", i)));
  auto& title = world.Add<eng::Text>(index.Get("BlueBarTitle"));
  Say(title, N_("Tummy Surgery"));
  title.fontSize = 72;
  title.color = {1, 1, 1, 1};
  title.outline = true;
}

void Bindings(World& world, SceneIndex& index, AppendexWorkScript& level) {
  eng::Ref<AppendexWorkScript> self(&level);
  BindButton(world, index.Get("AppendexAppendexCuttingBtn"), "Apendex_Open_Method", [self] { self->Apendex_Open_Method(); });
  BindButton(world, index.Get("StitchingBtn1"), "Stitching_Working1", [self] { self->Stitching_Working1(); });
  BindButton(world, index.Get("StitchingBtn2"), "Stitching_Working2", [self] { self->Stitching_Working2(); });
  BindButton(world, index.Get("SprintBtn"), "Sprit_Bottle_Method", [self] { self->Sprit_Bottle_Method(); });
  // The opening button waits for the holders.
  LevelFrame::SetButtonEnabled(index.Get("AppendexAppendexCuttingBtn"), false);
  for (int i = 0; i < 3; ++i) {
    auto& relay = world.Add<RubbingRelay>(index.Get(Nth("CreamSpread", i)));
    relay.handlerName = "Cream_Filled_Method";
    relay.onRub = [self, i] { self->Cream_Filled_Method(i); };
  }
  // The pen can be picked from the start; the steps open the other tools.
  LevelFrame::SetButtonEnabled(*level.AllToolBtnOption[0], true);
}

template <int N>
void FillList(eng::List<SceneObject>& list, const SceneIndex& index, const char* base) {
  // Unlabelled refs: a missing entry is then reported by the list's name.
  for (int i = 0; i < N; ++i) list.push_back(eng::Ref<SceneObject>(index.Find(Nth(base, i))));
}

void Fields(SceneIndex& index, AppendexWorkScript& level) {
  level.CanvasObj = index.root->Get<eng::Canvas>();
  FillList<3>(level.RedScratchobj, index, "BloodSmear");
  FillList<4>(level.YellowSpritObj, index, "YellowSpot");
  FillList<3>(level.SkinCircleIndication, index, "CreamCircle");
  FillList<3>(level.AllCreamsObj, index, "CreamBlob");
  FillList<3>(level.AllWhiteCreamsObj, index, "CreamSpread");
  static constexpr FieldRow<AppendexWorkScript> kFields1[] = {
      {&AppendexWorkScript::Cap, "Cap"},
      {&AppendexWorkScript::Tray, "Tray"},
      {&AppendexWorkScript::TrayPlate, "TrayPlate"},
      {&AppendexWorkScript::SprintBtn, "SprintBtn"},
      {&AppendexWorkScript::RedCotton, "RedCotton"},
      {&AppendexWorkScript::StitchingObj1, "StitchingObj1"},
      {&AppendexWorkScript::StitchingBtn1, "StitchingBtn1"},
      {&AppendexWorkScript::StitchingObj2, "StitchingObj2"},
      {&AppendexWorkScript::StitchingBtn2, "StitchingBtn2"},
      {&AppendexWorkScript::CircleIndication1, "CircleIndication1"},
      {&AppendexWorkScript::CircleIndication2, "CircleIndication2"},
      {&AppendexWorkScript::CircleIndication3, "CircleIndication3"},
  };
  WireFields(level, index, kFields1);
  level.SoftCotton = eng::Sprite("cotton_soaked");
  level.CutRedSkin = eng::Sprite("appendix_cut");
  static constexpr FieldRow<AppendexWorkScript> kFields2[] = {
      {&AppendexWorkScript::Bandage1, "Bandage1"},
      {&AppendexWorkScript::BlueBar, "BlueBar"},
      {&AppendexWorkScript::SaprayCap1, "SaprayCap1"},
      {&AppendexWorkScript::Saprayparticle1, "Saprayparticle1"},
      {&AppendexWorkScript::WhitelineDraw, "WhitelineDraw"},
      {&AppendexWorkScript::AppendexCut, "AppendexCutPicture"},
      {&AppendexWorkScript::AppendexCleanCut, "AppendexCleanCut"},
      {&AppendexWorkScript::AppendexAppendexCuttingBtn, "AppendexAppendexCuttingBtn"},
      {&AppendexWorkScript::Holder1, "Holder1"},
      {&AppendexWorkScript::Holder2, "Holder2"},
      {&AppendexWorkScript::AppendexCut1, "AppendexCut1"},
      {&AppendexWorkScript::AppendexCut2, "AppendexCut2"},
      {&AppendexWorkScript::AppendexCut3, "AppendexCut3"},
      {&AppendexWorkScript::AppendexCut4, "AppendexCut4"},
      {&AppendexWorkScript::ScissorObj, "ScissorObj"},
      {&AppendexWorkScript::ScissorRightSide, "ScissorRightSide"},
      {&AppendexWorkScript::ScissorLeftSide, "ScissorLeftSide"},
      {&AppendexWorkScript::SmallIntestinevein, "SmallIntestinevein"},
      {&AppendexWorkScript::Tray2, "Tray2"},
      {&AppendexWorkScript::TrayPlate2, "TrayPlate2"},
      {&AppendexWorkScript::SaprayCap2, "SaprayCap2"},
      {&AppendexWorkScript::Saprayparticle2, "Saprayparticle2"},
  };
  WireFields(level, index, kFields2);
  for (const char* name : kDragTools) level.DragTool.push_back(index.Obj(name));
  FillList<15>(level.DragToolIndication, index, "DragHint");
  static constexpr FieldRow<AppendexWorkScript> kFields3[] = {
      {&AppendexWorkScript::HandIndication1, "HandIndication1"},
      {&AppendexWorkScript::HandIndication2, "HandIndication2"},
      {&AppendexWorkScript::HandIndication3, "HandIndication3"},
      {&AppendexWorkScript::HandIndication4, "HandIndication4"},
      {&AppendexWorkScript::HandIndication5, "HandIndication5"},
  };
  WireFields(level, index, kFields3);
}

}  // namespace

void WireAppendexLevel(World& world, SceneIndex& index, AppendexWorkScript& level) {
  Fields(index, level);
  AddEffects(world, index, level);
  AddPictures(world, index);
  AddToolParts(world, index, level);
  AddHints(world, index);
  Bindings(world, index, level);
  for (const char* name : kCuttingTools) index.Get(name).name = "AppendexCut";
}

}  // namespace game::appendix_scene
