// The arm tool bar: a picked tool slides in, the bar scrolls to the next
// button, then the tool's arrival actions show its hints and make it draggable.
#include <iterator>

#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

using eng::TweenKind;
using eng::Vec3;

namespace {

constexpr double kSlide = 0.5;

// Where each tool slides in; the tray (tool 1) brings the picker with it.
struct SlideInRow {
  bool tray;   // the target is Tray rather than DragTool[i]
  Vec3 end;
  bool scrolls;  // the bandage (6) runs its arrival at once, without a scroll
};
constexpr SlideInRow kSlideIn[] = {
    {false, {-345, -365, 0}, true}, {true, {660, -365, 0}, true},  {false, {660, -265, 0}, true},
    {false, {660, -265, 0}, true},  {false, {660, -265, 0}, true}, {false, {660, -265, 0}, true},
    {false, {660, -265, 0}, false},
};

// Tool bar scroll n: the content position that brings the next button into view.
constexpr Vec3 kScrollEnd[] = {{-23, 198, 0}, {-23, 418, 0}, {-23, 648, 0}, {-23, 878, 0}, {-23, 1108, 0}, {-23, 1312, 0}};

void DisableButton(LevelFrame& level, int i) { LevelFrame::SetButtonEnabled(*level.AllToolBtnOption[i], false); }

}  // namespace

void ArmWorkScript::ArmDragSetUp(int k) { MakeDraggable(*DragTool[k], *this, DragToolNumber::Second); }

void ArmWorkScript::ToolMethod(int IndexTool) {
  const int i = IndexTool;
  PlayOnce(&SoundManager::ToolSelectionSound);
  SelectionIndication->SetActive(false);
  IndexToolCount = i;
  DisableButton(*this, i);
  PlayOnce(&SoundManager::ThingComeSound);
  if (i < 0 || i >= static_cast<int>(std::size(kSlideIn))) {
    eng::Log::Info("No Need");
    return;
  }
  const SlideInRow& row = kSlideIn[i];
  eng::SceneObject& target = row.tray ? *Tray : *DragTool[i];
  eng::Tween(target, TweenKind::AnchoredPosition, row.end, kSlide, eng::Ease::Linear, 0, [this, i, scrolls = row.scrolls] {
    // The picker's first hint comes as soon as the tray is in, before the scroll.
    if (i == 1) DragToolIndication[0]->SetActive(true);
    if (scrolls) ScrollToolBar(i);
    else ToolArrived(i);
  });
}

void ArmWorkScript::ScrollToolBar(int n) {
  eng::Tween(ToolsContent, TweenKind::AnchoredPosition, kScrollEnd[n], kSlide, eng::Ease::Linear, 0,
             [this, n] { ToolArrived(n); });
}

void ArmWorkScript::ToolArrived(int n) {
  switch (n) {
    case 0:  // the spirit bottle: tapped, never dragged
      DisableButton(*this, 0);
      ShowTapHint(*HandIndication1, *SprintBtn);
      break;
    case 1:  // the tray: its picker is draggable from the scene
      eng::Log::Info("orderLayer");
      TrayPlate->Need<eng::Canvas>().sortingOrder = 11;
      DisableButton(*this, 1);
      break;
    case 2:  // the injection
      DragToolIndication[3]->SetActive(true);
      DisableButton(*this, 2);
      CircleIndication->SetActive(true);
      ArmDragSetUp(2);
      break;
    case 3:  // the stitching tool
      DragToolIndication[4]->SetActive(true);
      DisableButton(*this, 3);
      CircleIndication2->SetActive(true);
      ArmDragSetUp(3);
      break;
    case 4:  // the cold towel: only the first skin scratch can be touched
      DragToolIndication[5]->SetActive(true);
      DisableButton(*this, 4);
      eng::AddComponent<eng::BoxTrigger>(*SkinScratchobj[0]).size = {100, 100};
      IceIndication[0]->SetActive(true);
      ArmDragSetUp(4);
      break;
    case 5:  // the cream tube
      DragToolIndication[6]->SetActive(true);
      DisableButton(*this, 5);
      SkinCircleIndication[0]->SetActive(true);
      ArmDragSetUp(5);
      break;
    case 6:  // the first bandage; the second follows it
      Bandage1->SetActive(true);
      Bandage2->SetActive(true);
      DragToolIndication[7]->SetActive(true);
      eng::Tween(BlueBar, TweenKind::AnchoredPosition, Vec3(39, 928), kSlide);
      DisableButton(*this, 6);
      ArmDragSetUp(6);
      break;
    default: break;
  }
}

}  // namespace game
