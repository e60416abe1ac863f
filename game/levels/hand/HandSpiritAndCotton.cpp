// The spirit bottle opens; the picker dips its cotton twice; the tray leaves
// once the red marks are wiped away.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/core/TweenSequence.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

using eng::TweenKind;
using eng::Vec3;

namespace {

// Both are indexes into DragTool, and the picker holds slot 1 there, while button 1 of the tool
// bar slides in the tray that carries it.
constexpr int kBottle = 0, kPicker = 1;

using Row = TweenRow<HandWorkScript>;
// Down into the bottle and up again, twice; back to the tray; the bottle leaves.
constexpr Row kDip[] = {
    {kPicker, TweenKind::Rotation, {0, 0, 110}, 0.5},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345}, 0.5, eng::Ease::Linear, &HandWorkScript::LiftOverBottle},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 147}, 1, eng::Ease::Linear, &HandWorkScript::SoakCotton},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 147}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345}, 1},
    {kPicker, TweenKind::AnchoredPosition, {78, -22}, 0.5},
    {kBottle, TweenKind::AnchoredPosition, {-1660, -265}, 0.5},
};

}  // namespace

// The bottle button goes off with the first tap, so a second tap cannot start another Wait1 and
// its timer.
void HandWorkScript::Sprit_Bottle_Method() {
  eng::Log::Info("A");
  HandIndication1->SetActive(false);
  Cap->Need<eng::Animator>().SetEnabled(true);
  SetButtonEnabled(*SprintBtn, false);
  PlayOnce(&SoundManager::DoingSound);
  eng::W().StartStep(*this, Wait1());
}

eng::Step HandWorkScript::Wait1() {
  co_await eng::Seconds(1);
  EnableNextButton(2);
}

// The picker's positions are relative to the tray. With the tray at x 660, x -1100 puts the picker
// at -440, near the bottle at -345 under the same dock. Moving the tray's stop, the bottle's stop
// or the dock rows means redoing the dip rows.
void HandWorkScript::Picker_Dipping_Method() {
  RunTweenSequence<HandWorkScript>(*this, DragTool, kDip, &HandWorkScript::DippingDone);
}

// Runs as the end callback of the dip. Only here does the picker become draggable and the red
// marks get their 200 by 200 trigger boxes, so the wiping cannot begin with dry cotton.
void HandWorkScript::DippingDone() {
  Dropsparticle->Stop();
  DragToolIndication[2]->SetActive(true);
  eng::SceneObject& picker = *DragTool[kPicker];
  MakeDraggable(picker, *this, DragToolNumber::First);
  eng::Tween(picker, TweenKind::Rotation, Vec3(0, 0, 0), 0.5);
  for (long i = 0; i < RedScratchobj.Count(); ++i) eng::AddComponent<eng::BoxTrigger>(*RedScratchobj[i]).size = {200, 200};
}

void HandWorkScript::Cotton_Work_Done() { eng::W().StartStep(*this, Wait2()); }

// The picker first returns to its own place in the tray, (-78, -22). As the tray's child it then
// rides out with it, and button 3 waits until the tray is parked: 1 + 0.5 + 1 = 2.5 seconds in
// all.
eng::Step HandWorkScript::Wait2() {
  co_await eng::Seconds(1);
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  eng::Tween(*DragTool[kPicker], TweenKind::AnchoredPosition, Vec3(-78, -22), 0.5, eng::Ease::Linear, 0, [this] {
    eng::Tween(Tray, TweenKind::AnchoredPosition, Vec3(1660, -265), 1, eng::Ease::Linear, 0,
               [this] { EnableNextButton(3); });
  });
}

}  // namespace game
