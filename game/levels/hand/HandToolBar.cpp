// What a tool button of the hand does: slide the tool in, scroll the bar to
// the next tool's button, then the tool's arrival actions.
#include <iterator>

#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

using eng::TweenKind;
using eng::Vec3;

namespace {

// Seconds for one move; a tool's slide and the bar's scroll each take this long.
constexpr double kSlide = 0.5;

// One tool's entry: what slides in and where to, how far the bar scrolls, and the step to run
// afterwards.
struct ToolRow {
  bool tray;         // the tray slides in instead of DragTool[i]
  Vec3 slideTo;
  float scrollY;     // ToolsContent's y; the spray bottle scrolls in its own arrival
  void (HandWorkScript::*arrive)();
};

// Has to match the number of rows in kTools; the static_assert in ToolMethod stops the build if it
// does not.
constexpr int kToolCount = 8;
constexpr int kSprayBottle = 6;

// The spray bottle's cap comes off in four moves before the bottle can be dragged.
struct CapRow {
  TweenKind kind;
  Vec3 end;
  double seconds;
};
// Played strictly from top to bottom, 2.5 seconds in all. The fade comes last, so the cap is seen
// lifting, tilting and moving aside before it vanishes.
constexpr CapRow kCapOff[] = {
    {TweenKind::AnchoredPosition, {-38, 193}, 0.5},
    {TweenKind::Rotation, {0, 0, 25}, 0.5},
    {TweenKind::AnchoredPosition, {-140, 20}, 0.5},
    {TweenKind::Fade, {0, 0, 0}, 1},
};

}  // namespace

// The slide, the scroll and the arrival step are chained by callbacks, so a tool cannot be used
// before the bar has settled. For index 1 the tray goes to (660, -365) in 0.5 seconds, the bar
// scrolls to y 648 in another 0.5, then TrayArrived runs.
void HandWorkScript::ToolMethod(int IndexTool) {
  // One row per tool index (the arrival actions are private steps, so the table lives here).
  static constexpr ToolRow kTools[] = {
      {false, {-345, -365}, 418, &HandWorkScript::SpiritBottleArrived},
      {true, {660, -365}, 648, &HandWorkScript::TrayArrived},
      {false, {660, -365}, 198, &HandWorkScript::BlueBeltArrived},
      {false, {660, -365}, 878, &HandWorkScript::StitcherArrived},
      {false, {660, -365}, 1108, &HandWorkScript::IceArrived},
      {false, {660, -365}, 1312, &HandWorkScript::CreamTubeArrived},
      {false, {660, -265}, 0, &HandWorkScript::SprayBottleArrived},
      {false, {660, -265}, 1772, &HandWorkScript::BandageArrived},
  };
  static_assert(std::size(kTools) == kToolCount);
  PlayOnce(&SoundManager::ToolSelectionSound);
  SelectionIndication->SetActive(false);
  IndexToolCount = IndexTool;
  SetButtonEnabled(*AllToolBtnOption[IndexTool], false);
  PlayOnce(&SoundManager::ThingComeSound);
  if (IndexTool < 0 || IndexTool >= kToolCount) {
    eng::Log::Info("No Need");
    return;
  }
  const ToolRow& row = kTools[IndexTool];
  // DragTool[1] is the picker, a child of the tray, so for that row the tray itself has to move.
  eng::SceneObject& moving = row.tray ? *Tray : *DragTool[IndexTool];
  // The spray bottle skips the shared scroll, and its scrollY of 0 is not read. Its arrival step
  // starts the scroll itself, so the cap can come off meanwhile.
  if (IndexTool == kSprayBottle) {
    eng::Tween(moving, TweenKind::AnchoredPosition, row.slideTo, kSlide, eng::Ease::Linear, 0,
               [this] { SprayBottleArrived(); });
    return;
  }
  // The callbacks run after this method has returned. They may hold row by reference only because
  // kTools is static.
  eng::Tween(moving, TweenKind::AnchoredPosition, row.slideTo, kSlide, eng::Ease::Linear, 0, [this, &row] {
    eng::Tween(ToolsContent, TweenKind::AnchoredPosition, Vec3(-23, row.scrollY), kSlide, eng::Ease::Linear, 0,
               [this, &row] { (this->*row.arrive)(); });
  });
}

void HandWorkScript::SpiritBottleArrived() { ShowTapHint(*HandIndication1, *SprintBtn); }

// The picker is not made draggable here, unlike the other tools; DippingDone does that once the
// cotton is soaked.
void HandWorkScript::TrayArrived() {
  eng::Log::Info("orderLayer");
  TrayPlate->Need<eng::Canvas>().sortingOrder = 11;
  SetButtonEnabled(*AllToolBtnOption[1], false);
  DragToolIndication[0]->SetActive(true);
}

void HandWorkScript::BlueBeltArrived() {
  SetButtonEnabled(*AllToolBtnOption[2], false);
  CircleIndication->SetActive(true);
  DragToolIndication[3]->SetActive(true);
  MakeDraggable(*DragTool[2], *this, DragToolNumber::First);
}

void HandWorkScript::StitcherArrived() {
  SetButtonEnabled(*AllToolBtnOption[3], false);
  CircleIndication2->SetActive(true);
  DragToolIndication[4]->SetActive(true);
  MakeDraggable(*DragTool[3], *this, DragToolNumber::First);
}

// Only the first scratch gets a trigger box and a ring here, so the cooling begins at that one.
void HandWorkScript::IceArrived() {
  SetButtonEnabled(*AllToolBtnOption[4], false);
  DragToolIndication[5]->SetActive(true);
  eng::AddComponent<eng::BoxTrigger>(*SkinScratchobj[0]).size = {100, 100};
  IceIndication[0]->SetActive(true);
  MakeDraggable(*DragTool[4], *this, DragToolNumber::First);
}

void HandWorkScript::CreamTubeArrived() {
  DragToolIndication[6]->SetActive(true);
  SetButtonEnabled(*AllToolBtnOption[5], false);
  SkinCircleIndication[0]->SetActive(true);
  MakeDraggable(*DragTool[5], *this, DragToolNumber::First);
}

// The scroll and the cap's removal run side by side, and dragging waits for the cap alone.
void HandWorkScript::SprayBottleArrived() {
  CircleIndication3->SetActive(true);
  eng::Tween(ToolsContent, TweenKind::AnchoredPosition, Vec3(-23, 1532), kSlide, eng::Ease::Linear, 0,
             [this] { SetButtonEnabled(*AllToolBtnOption[kSprayBottle], false); });
  DragToolIndication[7]->SetActive(true);
  SprayCapOff(0);
}

// Each finished move calls this again with the next row. When row reaches the table's size, 4, no
// move is left and the bottle becomes draggable.
void HandWorkScript::SprayCapOff(size_t row) {
  if (row == std::size(kCapOff)) {
    MakeDraggable(*DragTool[kSprayBottle], *this, DragToolNumber::First);
    return;
  }
  const CapRow& r = kCapOff[row];
  eng::Tween(SaprayCap, r.kind, r.end, r.seconds, eng::Ease::Linear, 0, [this, row] { SprayCapOff(row + 1); });
}

// Bandage1 carries the roll's trigger box and starts inactive, so it has to be switched on here.
// BlueBar slides up from y 430 to 928 without holding anything up; the patient's face is a
// separate object and stays.
void HandWorkScript::BandageArrived() {
  DragToolIndication[8]->SetActive(true);
  eng::Tween(BlueBar, TweenKind::AnchoredPosition, Vec3(39, 928), kSlide);
  SetButtonEnabled(*AllToolBtnOption[7], false);
  Bandage1->SetActive(true);
  MakeDraggable(*DragTool[7], *this, DragToolNumber::First);
}

}  // namespace game
