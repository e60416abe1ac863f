// Scene content of "HandScene": the play area, the tool bar and the frame.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/hand/HandOperation.h"
#include "game/core/DragScript.h"
#include "game/core/HintLooks.h"
#include "game/core/OperationFrame.h"
#include "game/core/PulseHint.h"
#include "game/core/SceneContent.h"
#include "game/core/ToolBar.h"
#include "game/core/RubbingRelay.h"
#include "game/core/StepEffects.h"
#include "game/levels/hand/HandClips.h"
#include "game/levels/hand/HandSceneRows.h"
#include "game/levels/hand/HandWorkScript.h"
#include "game/levels/hand/handTriggerScript.h"
#include "game/lang/Wording.h"

namespace game {

namespace {

const eng::ObjectRow kPlayRows[] = {
    {.name = "Background", .sprite = "hand_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "Patient", .sprite = "hand_patient", .pos = {-100, 0}, .size = {1200, 800}, .raycast = false},
    {.name = "BloodParticle", .pos = {-380, 15}, .size = {10, 10}},
};

const eng::ObjectRow kCaptionRows[] = {
    {.name = "BeltText", .sprite = "banner", .pos = {-100, 300}, .size = {980, 240}, .scale = {0, 0}, .raycast = false},
    {.name = "BeltTextLabel", .parent = "BeltText", .pos = {0, 18}, .size = {760, 110}},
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
    N_("Hand Surgery!"),
    N_("Great job, Doctor!"),
    N_("You fixed the poor hand! No more ouchies. High five!"),
    N_("Oh no, a hurt hand! Let's make it better together."),
};

// Tools in DragTool order.
const char* const kTools[] = {"SpiritBottle", "Picker", "BlueBeltTool", "Stitcher",
                              "IceCube", "CreamTube", "SprayBottle", "BandageRoll"};

// Drag hints in DragToolIndication order (the waiting tools' docks counted).
constexpr DragHintPath kDragHints[] = {
    {{382, -387}, {400, -303}, "Picker"},   // take the cotton
    {{382, -387}, {-545, -365}, "Picker"},  // dip it into the spirit
    {{382, -387}, {-540, -95}, "Picker"},   // rub the red marks
    {{460, -365}, {-110, 5}, "BlueBeltTool"},     // blue belt onto the wrist
    {{540, -365}, {-380, 15}, "Stitcher"},    // stitcher onto the cut
    {{620, -365}, {70, 70}, "IceCube"},      // ice onto the scratches
    {{600, -368}, {-595, 90}, "CreamTube"},    // cream tube onto the first circle
    {{660, -265}, {5, -5}, "SprayBottle"},       // spray bottle onto its spot
    {{540, -265}, {-380, 5}, "BandageRoll"},     // bandage onto the hand
};


template <class... Names>
void AddEach(eng::World& world, const eng::SceneIndex& index, auto add, Names... names) {
  (add(world, index.Get(names)), ...);
}

void Fill(eng::List<eng::SceneObject>& list, const eng::SceneIndex& index, const char* base, int count) {
  for (int i = 1; i <= count; ++i) {
    const std::string name = base + std::to_string(i);
    list.push_back(eng::Ref<eng::SceneObject>(index.Find(name), list.label()));
  }
}

// Components the rows cannot say: canvases, canvas groups, behaviours, clips.
void Dress(eng::World& world, eng::SceneIndex& index, HandWorkScript& level) {
  eng::Canvas& root = index.root->Need<eng::Canvas>();
  for (const char* tool : kTools) world.Add<eng::CanvasGroup>(index.Get(tool));
  // Tools draw above the tool bar (9), so one coming out of it is seen whole;
  // the picker draws above the tray's front (11) once it dips (14); the tray's
  // front starts level with the tray; hints draw above every tool.
  for (const char* layered : {"Tray", "Picker", "TrayPlate"}) world.Add<eng::Canvas>(index.Get(layered)).sortingOrder = kToolLayer;
  for (const char* tool : kTools)
    if (!index.Get(tool).Get<eng::Canvas>()) world.Add<eng::Canvas>(index.Get(tool)).sortingOrder = kToolLayer;
  for (const char* hint : {"HandIndication1", "HandIndication2", "HandIndication3"})
    world.Add<eng::Canvas>(index.Get(hint)).sortingOrder = kHintLayer;
  // Contact areas run from a tool's working end back to where the finger holds
  // it, so the tool works both with its tip and with the finger on the target.
  ReachToGrip(index.Get("Stitcher"), {-200, 0}, {0, 0}, 80);
  ReachToGrip(index.Get("CollisionObj"), {-40, 0}, {180, 0}, 80);
  index.Get("CollisionObj").Need<eng::Image>().SetEnabled(false);
  index.Get("ArmBandage1").Need<eng::Image>().SetEnabled(false);

  // The picker is draggable from the start: it snaps under the finger, stays on
  // screen and goes back onto the tray when let go.
  auto& picker = world.Add<DragScript>(index.Get("Picker"));
  picker.canvas = &root;
  picker.GrabArea = GrabPoint::Pivot;
  picker.MovetoStart = Movement::Fast;
  picker.ClampType = Clamping::Clamp;
  picker.Position = OnUpPosition::StartPosition;
  picker.Type = PositionType::LocalPosition;
  picker.Number = DragToolNumber::First;
  picker.X1 = -1420;  // tray-local bounds: canvas x -760 to 920, y -485 to 420 while the tray is in
  picker.X2 = 260;
  picker.Y1 = -120;
  picker.Y2 = 785;

  for (const char* zone : {"CollisionObj", "CollisionObj2", "CollisionObj3", "CircleIndication", "CircleIndication2",
                           "CircleIndication3", "Bandage1"})
    world.Add<handTriggerScript>(index.Get(zone));
  for (int i = 0; i < 6; ++i) {
    auto& relay = world.Add<RubbingRelay>(index.Get("WhiteCream" + std::to_string(i + 1)));
    relay.handlerName = "Cream_Filled_Method";
    relay.onRub = [i] { HandWorkScript::instance->Cream_Filled_Method(i); };
  }

  AddClip(world, index.Get("Cap"), hand_clips::CapOpening());
  AddClip(world, index.Get("StitchingObj"), hand_clips::Stitching(), true);

  auto pulse = [](eng::World& w, eng::SceneObject& o) { w.Add<PulseHint>(o); };
  AddEach(world, index, pulse, "CircleIndication", "CircleIndication2", "CircleIndication3", "IceHint1", "IceHint2",
          "IceHint3", "CreamCircle1", "CreamCircle2", "CreamCircle3", "CreamCircle4", "CreamCircle5", "CreamCircle6");
  auto nudge = [](eng::World& w, eng::SceneObject& o) { w.Add<PulseHint>(o).mode = PulseHint::Mode::Nudge; };
  AddEach(world, index, nudge, "HandIndication3");  // rubbing the creams
  MakeTapHint(world, index.Get("HandIndication1"));  // tap the bottle open
  MakeTapHint(world, index.Get("HandIndication2"));  // tap the stitch button
  for (size_t i = 0; i < std::size(kDragHints); ++i) {
    eng::SceneObject& hint = index.Get("DragToolIndication" + std::to_string(i));
    hint.SetAnchoredPosition(kDragHints[i].from - hand_clips::kFingertip);
    world.Add<eng::Canvas>(hint).sortingOrder = kHintLayer;
    AddToolGhost(world, hint, index.Get(kDragHints[i].tool));
    world.Add<eng::Animator>(hint).clip = hand_clips::DragHint(kDragHints[i].from, kDragHints[i].to);
  }

  auto& label = world.Add<eng::Text>(index.Get("BeltTextLabel"));
  Say(label, N_("Stop the bleeding!"));
  label.fontSize = 72;
  label.color = {1, 1, 1, 1};
  label.outline = true;

  eng::Ref<HandWorkScript> self(&level);
  BindButton(world, index.Get("SprintBtn"), "Sprit_Bottle_Method", [self] { self->Sprit_Bottle_Method(); });
  BindButton(world, index.Get("StitchingBtn"), "Stitching_Working", [self] { self->Stitching_Working(); });

  level.BloodParticle = &AddDrops(world, index.Get("BloodParticle"), "hand_red_mark", {1, 1, 1, 1}, 6);
  level.Dropsparticle = &AddSpiritDrops(world, index.Get("Dropsparticle"));
  level.Taskparticle = &AddTaskStars(world, index.Get("Taskparticle"));
  level.CanvasObj = &root;
}

// The controller's fields, in the order it declares them.
void Wire(const eng::SceneIndex& index, HandWorkScript& level) {
  level.BeltText = index.Obj("BeltText");
  for (const char* tool : kTools) level.DragTool.push_back(index.Obj(tool));
  for (size_t i = 0; i < std::size(kDragHints); ++i) {
    const std::string name = "DragToolIndication" + std::to_string(i);
    level.DragToolIndication.push_back(eng::Ref<eng::SceneObject>(index.Find(name), "DragToolIndication"));
  }
  static constexpr FieldRow<HandWorkScript> kFields1[] = {
      {&HandWorkScript::HandIndication1, "HandIndication1"},
      {&HandWorkScript::HandIndication2, "HandIndication2"},
      {&HandWorkScript::HandIndication3, "HandIndication3"},
      {&HandWorkScript::CircleIndication2, "CircleIndication2"},
  };
  WireFields(level, index, kFields1);
  Fill(level.SkinCircleIndication, index, "CreamCircle", 6);
  Fill(level.RedScratchobj, index, "RedMark", 3);
  Fill(level.AllCreamsObj, index, "CreamBlob", 6);
  Fill(level.AllWhiteCreamsObj, index, "WhiteCream", 6);
  static constexpr FieldRow<HandWorkScript> kFields2[] = {
      {&HandWorkScript::Cap, "Cap"},
      {&HandWorkScript::Tray, "Tray"},
      {&HandWorkScript::TrayPlate, "TrayPlate"},
      {&HandWorkScript::SprintBtn, "SprintBtn"},
      {&HandWorkScript::RedCotton, "RedCotton"},
  };
  WireFields(level, index, kFields2);
  level.SoftCotton = eng::Sprite("cotton_soaked");
  level.Bandage1 = index.Obj("Bandage1");
  level.BlueBar = index.Obj("BlueBar");

  Fill(level.SkinScratchobj, index, "SkinScratch", 3);
  Fill(level.IceIndication, index, "IceHint", 3);
  // Where the stars go when a scratch clears; index = scratches left (world units).
  level.StarparticlePos = {{3.06f, 0.83f, 0}, {1.94f, -0.56f, 0}, {0.65f, 0.65f, 0}};
  static constexpr FieldRow<HandWorkScript> kFields3[] = {
      {&HandWorkScript::CircleIndication, "CircleIndication"},
      {&HandWorkScript::CircleIndication3, "CircleIndication3"},
      {&HandWorkScript::StitchingObj, "StitchingObj"},
      {&HandWorkScript::StitchingBtn, "StitchingBtn"},
      {&HandWorkScript::BlueBelt, "BlueBelt"},
      {&HandWorkScript::SaprayCap, "SaprayCap"},
      {&HandWorkScript::Saprayparticle, "Saprayparticle"},
  };
  WireFields(level, index, kFields3);
}

// The tool strip draws under the tools, so a tool coming out of it is seen whole.
void LayerToolBar(eng::World& world, const eng::SceneIndex& index) {
  world.Add<eng::Canvas>(index.Get("ToolStrip")).sortingOrder = kToolBarLayer;
  world.Add<eng::Canvas>(index.Get("ToolView")).sortingOrder = kToolBarLayer;
}

}  // namespace

void BuildHandScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kPlayRows);
  BuildHandRows(world, index);
  eng::BuildMore(world, index, kCaptionRows);
  auto& level = world.Add<HandWorkScript>(index.Get("LevelController"));
  Dress(world, index, level);
  Wire(index, level);

  eng::Ref<HandWorkScript> self(&level);
  BuildToolBar(world, index, level, kButtons, -32, [self](int i) { self->ToolMethod(i); });
  LayerToolBar(world, index);
  BuildOperationFrame(world, index, level, kLook);
}

}  // namespace game
