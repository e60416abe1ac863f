// The spirit bottle opens; the picker dips its cotton into it twice; once the
// red scratches are wiped the tray goes away.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/TweenSequence.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

using eng::TweenKind;
using eng::Vec3;

namespace {

// Indexes into DragTool, which the scene wiring fills with SpiritBottle first and Picker second.
constexpr int kBottle = 0, kPicker = 1;
using Row = TweenRow<ArmWorkScript>;
// Down into the bottle and up again, twice; back to the tray; the bottle leaves.
constexpr Row kDipping[] = {
    {kPicker, TweenKind::Rotation, {0, 0, 110}, 0.5},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 0.5, eng::Ease::Linear, &ArmWorkScript::LiftOverBottle},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 147, 0}, 1, eng::Ease::Linear, &ArmWorkScript::SoakCotton},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 147, 0}, 1},  // second descent
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1},
    {kPicker, TweenKind::AnchoredPosition, {78, -22, 0}, 0.5},
    {kBottle, TweenKind::AnchoredPosition, {-1660, -265, 0}, 0.5},  // the bottle leaves
};

}  // namespace

void ArmWorkScript::Sprit_Bottle_Method() {
  eng::Log::Info("A");
  PlayOnce(&SoundManager::DoingSound);
  HandIndication1->SetActive(false);
  Cap->Need<eng::Animator>().SetEnabled(true);
  // Disabled before the wait starts, so a second tap cannot start another Wait1.
  SetButtonEnabled(*SprintBtn, false);
  eng::W().StartStep(*this, Wait1());
}

eng::Step ArmWorkScript::Wait1() {
  co_await eng::Seconds(1);
  EnableNextButton(1);
}

// Picker positions are relative to Tray: with the tray slid in to x 660, the table's x -1100 comes
// to -440, near the bottle at -345. The 110 degree turn hangs the cotton end below the picker's
// centre.
void ArmWorkScript::Picker_Dipping_Method() {
  RunTweenSequence<ArmWorkScript>(*this, DragTool, kDipping, &ArmWorkScript::DippingDone);
}

void ArmWorkScript::DippingDone() {
  Dropsparticle->Stop();
  DragToolIndication[2]->SetActive(true);
  ArmDragSetUp(1);
  eng::Tween(*DragTool[1], TweenKind::Rotation, Vec3(0, 0, 0), 0.5);
  // The picker can be dragged before it is dipped, so the red scratches get their touch areas only
  // now; until then dry cotton finds nothing to wipe.
  for (long i = 0; i < RedScratchobj.Count(); ++i) eng::AddComponent<eng::BoxTrigger>(*RedScratchobj[i]).size = {200, 200};
}

void ArmWorkScript::Cotton_Work_Done() { eng::W().StartStep(*this, Wait2()); }

eng::Step ArmWorkScript::Wait2() {
  co_await eng::Seconds(1);
  TrayAway();
}

void ArmWorkScript::TrayAway() {
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  // The picker first returns to its resting place, then the tray carries it off as its child. The
  // injection's button opens only when the tray is out, 2.5 seconds after Cotton_Work_Done (1 +
  // 0.5 + 1), because both tools stop at x 660.
  eng::Tween(*DragTool[1], TweenKind::AnchoredPosition, Vec3(-78, -22), 0.5, eng::Ease::Linear, 0, [this] {
    eng::Tween(Tray, TweenKind::AnchoredPosition, Vec3(1660, -265), 1, eng::Ease::Linear, 0,
               [this] { EnableNextButton(2); });
  });
}

}  // namespace game
