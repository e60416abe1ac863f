// The spirit bottle opens; the picker dips its cotton into it twice; once the
// red scratches are wiped the tray goes away.
#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

using eng::TweenKind;
using eng::Vec3;

namespace {

// The dipping chain: each row starts when the one before ends.
struct DipRow {
  bool bottle;  // DragTool[0] instead of the picker DragTool[1]
  TweenKind kind;
  Vec3 end;
  double seconds;
  enum class Then { Next, RaisePicker, SoakCotton } then;
};
constexpr DipRow kDipping[] = {
    {false, TweenKind::Rotation, {0, 0, 110}, 0.5, DipRow::Then::Next},
    {false, TweenKind::AnchoredPosition, {-1100, 345, 0}, 0.5, DipRow::Then::RaisePicker},
    {false, TweenKind::AnchoredPosition, {-1100, 147, 0}, 1, DipRow::Then::SoakCotton},  // first descent
    {false, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1, DipRow::Then::Next},
    {false, TweenKind::AnchoredPosition, {-1100, 147, 0}, 1, DipRow::Then::Next},  // second descent
    {false, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1, DipRow::Then::Next},
    {false, TweenKind::AnchoredPosition, {78, -22, 0}, 0.5, DipRow::Then::Next},
    {true, TweenKind::AnchoredPosition, {-1660, -265, 0}, 0.5, DipRow::Then::Next},  // the bottle leaves
};

constexpr int kDipSteps = static_cast<int>(std::size(kDipping));

}  // namespace

void ArmWorkScript::Sprit_Bottle_Method() {
  eng::Log::Info("A");
  PlayOnce(&SoundManager::DoingSound);
  HandIndication1->SetActive(false);
  Cap->Need<eng::Animator>().SetEnabled(true);
  SetButtonEnabled(*SprintBtn, false);
  eng::W().StartStep(*this, Wait1());
}

eng::Step ArmWorkScript::Wait1() {
  co_await eng::Seconds(1);
  EnableNextButton(1);
}

void ArmWorkScript::Picker_Dipping_Method() { DipStep(0); }

void ArmWorkScript::DipStep(int step) {
  if (step >= kDipSteps) {
    DippingDone();
    return;
  }
  const DipRow& row = kDipping[step];
  eng::SceneObject& target = *DragTool[row.bottle ? 0 : 1];
  eng::Tween(target, row.kind, row.end, row.seconds, eng::Ease::Linear, 0, [this, step] {
    switch (kDipping[step].then) {
      case DipRow::Then::RaisePicker: DragTool[1]->Need<eng::Canvas>().sortingOrder = 14; break;
      case DipRow::Then::SoakCotton:
        DragTool[1]->Child(0).Need<eng::Image>().sprite = SoftCotton;
        Dropsparticle->Play();
        break;
      case DipRow::Then::Next: break;
    }
    DipStep(step + 1);
  });
}

void ArmWorkScript::DippingDone() {
  Dropsparticle->Stop();
  DragToolIndication[2]->SetActive(true);
  ArmDragSetUp(1);
  eng::Tween(*DragTool[1], TweenKind::Rotation, Vec3(0, 0, 0), 0.5);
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
  eng::Tween(*DragTool[1], TweenKind::AnchoredPosition, Vec3(-78, -22), 0.5, eng::Ease::Linear, 0, [this] {
    eng::Tween(Tray, TweenKind::AnchoredPosition, Vec3(1660, -265), 1, eng::Ease::Linear, 0,
               [this] { EnableNextButton(2); });
  });
}

}  // namespace game
