// The appendix's cleaning and dressing: the two sprays, the spirit bottle, the
// picker dipping into it, the cream tube's re-arming and rubbing the creams in.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/CreamRub.h"
#include "game/core/RubbingRelay.h"
#include "game/core/TweenSequence.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

const Vec3 kParking(1660, -265);
// Cycles count from 1, so the per-cycle arrays are read at n - 1.
constexpr int kSprayCycles = 4;

// The two sprays differ only in these values (their rhythm).
struct SprayPlan {
  int tool;
  eng::Ref<eng::SceneObject> AppendexWorkScript::*cloud;
  Vec3 rest;                        // R: where the bottle sprays from
  std::array<double, 4> fadeIn;     // F(n): the cloud coming back while invisible
  // One entry fewer than fadeIn: after the fourth spray the bottle goes to kSprayEnd instead.
  std::array<Vec3, 3> lowered;      // L(n): where the bottle dips between sprays
};

const SprayPlan kSprays[2] = {
    {6, &AppendexWorkScript::Saprayparticle1, {200, -5, 0}, {0.3, 0.2, 0.3, 0.2},
     {Vec3(200, -150), Vec3(150, -150), Vec3(150, -150)}},
    {10, &AppendexWorkScript::Saprayparticle2, {150, -5, 0}, {1, 0.2, 0.2, 0.2},
     {Vec3(50, -150), Vec3(50, -150), Vec3(50, -150)}},
};
const Vec3 kSprayEnd(18, -150);

constexpr int kPicker = 9, kSpiritBottle = 8, kTube = 11, kBandage = 12;

using Row = TweenRow<AppendexWorkScript>;
// Down into the bottle and up again, twice; back to the tray; the bottle leaves.
const Row kDip[] = {
    {kPicker, TweenKind::Rotation, {0, 0, 110}, 0.5},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 0.5, Ease::Linear, &AppendexWorkScript::LiftOverBottle},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 180, 0}, 1, Ease::Linear, &AppendexWorkScript::SoakCotton},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 180, 0}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-1100, 345, 0}, 1},
    {kPicker, TweenKind::AnchoredPosition, {-78, -22, 0}, 0.5},
    {kSpiritBottle, TweenKind::AnchoredPosition, kParking, 0.5},
};


}  // namespace

// ---------------------------------------------------------------- sprays

void AppendexWorkScript::SaprayBottle_Method1() { SprayCycle(0, 1); }
void AppendexWorkScript::SaprayBottle_Method2() { SprayCycle(1, 1); }

// Runs one spray, then calls itself from the innermost callback until n reaches kSprayCycles. The
// cloud grows, fades out, shrinks unseen and regains its opacity at scale 0, so the next cycle can
// grow it again. First spray, n = 1: 0.2 + 0.3 + 0.2, then fadeIn[0] = 0.3 and a dip of 0.2 to
// (200, -150), 1.2 in all before n = 2.
void AppendexWorkScript::SprayCycle(int spray, int n) {
  const SprayPlan& plan = kSprays[spray];
  eng::SceneObject& bottle = *DragTool[plan.tool];
  eng::Ref<eng::SceneObject> cloud = this->*plan.cloud;
  eng::Ref<eng::SceneObject> bottleRef(&bottle, "spray bottle");
  eng::Tween(bottle, TweenKind::AnchoredPosition, plan.rest, 0.2);
  PlayOnce(&SoundManager::SapraySound);
  // The callbacks run after this call has returned, so they copy the Refs and the two numbers and
  // look the plan up again by index.
  eng::Tween(cloud, TweenKind::Scale, Vec3(1, 1, 1), 0.2, Ease::Linear, 0, [this, spray, n, cloud, bottleRef] {
    eng::Tween(cloud, TweenKind::Fade, Vec3(0, 0, 0), 0.3, Ease::Linear, 0, [this, spray, n, cloud, bottleRef] {
      eng::Tween(cloud, TweenKind::Scale, Vec3(0, 0, 0), 0.2, Ease::Linear, 0, [this, spray, n, cloud, bottleRef] {
        const SprayPlan& p = kSprays[spray];
        const double fadeIn = p.fadeIn[static_cast<size_t>(n - 1)];
        if (n < kSprayCycles) {
          eng::Tween(cloud, TweenKind::Fade, Vec3(1, 0, 0), fadeIn, Ease::Linear, 0, [this, spray, n, bottleRef] {
            const Vec3 low = kSprays[spray].lowered[static_cast<size_t>(n - 1)];
            eng::Tween(bottleRef, TweenKind::AnchoredPosition, low, 0.2, Ease::Linear, 0,
                       [this, spray, n] { SprayCycle(spray, n + 1); });
          });
          return;
        }
        // Nothing waits for this fade: the closing step hangs on the bottle's move, which runs
        // beside it.
        eng::Tween(cloud, TweenKind::Fade, Vec3(1, 0, 0), fadeIn);
        eng::Tween(bottleRef, TweenKind::AnchoredPosition, kSprayEnd, 0.2, Ease::Linear, 0,
                   [this, spray] { eng::W().StartStep(*this, spray == 0 ? Wait4() : Wait10()); });
      });
    });
  });
}

// Ends the first spray. Instead of a tool button it re-enables the opening button, which is why
// the count moves to 3: the fully open stage leaves it at 2, and a press would repeat that stage.
eng::Step AppendexWorkScript::Wait4() {
  co_await eng::Seconds(0.5);
  eng::Tween(*DragTool[6], TweenKind::AnchoredPosition, kParking, 0.5);
  Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  SetButtonEnabled(*AppendexAppendexCuttingBtn, true);
  HandIndication1->SetActive(true);
  // The next presses of the opening button close the incision.
  ApendexOpenCount = 3;
}

eng::Step AppendexWorkScript::Wait10() {
  co_await eng::Seconds(0.5);
  eng::Tween(*DragTool[10], TweenKind::AnchoredPosition, kParking, 0.5);
  Taskparticle->Play();
  EnableNextButton(11);
}

// ---------------------------------------------------------------- spirit bottle and picker

void AppendexWorkScript::Sprit_Bottle_Method() {
  eng::Log::Info("A");
  PlayOnce(&SoundManager::DoingSound);
  Cap->Need<eng::Animator>().SetEnabled(true);
  // Switched off before the wait begins, so a second tap does not start Wait1 again.
  SetButtonEnabled(*SprintBtn, false);
  HandIndication2->SetActive(false);
  eng::W().StartStep(*this, Wait1());
}

eng::Step AppendexWorkScript::Wait1() {
  // One second outlasts the 0.9 of SpiritCapClip, so the picker's button opens after the cap has
  // gone.
  co_await eng::Seconds(1);
  EnableNextButton(9);
}

// Hands the rows of kDip to the sequence runner, with DippingEnd as the closing callback.
// LiftOverBottle hangs on the move above the bottle and SoakCotton on the first descent; the
// second dip has no callbacks.
void AppendexWorkScript::Picker_Dipping_Method() {
  RunTweenSequence<AppendexWorkScript>(*this, DragTool, kDip, &AppendexWorkScript::DippingEnd);
}

void AppendexWorkScript::DippingEnd() {
  Dropsparticle->Stop();
  MakeToolDraggable(kPicker);
  eng::Tween(*DragTool[kPicker], TweenKind::Rotation, Vec3(0, 0, 0), 0.5);
  // These triggers are added only after the dip, so the picker becomes draggable and its targets
  // touchable in the same call.
  for (long i = 0; i < YellowSpritObj.Count(); ++i)
    eng::AddComponent<eng::BoxTrigger>(*YellowSpritObj[i]).size = {200, 200};
  DragToolIndication[10]->SetActive(true);
}

void AppendexWorkScript::ColdIce_Work_Done() { eng::W().StartStep(*this, Wait3()); }

// The order is chained: the picker returns to the tray's side first, then Tray2 leaves, and the
// second spray's button opens once the tray is parked.
eng::Step AppendexWorkScript::Wait3() {
  co_await eng::Seconds(1);
  eng::Tween(*DragTool[kPicker], TweenKind::AnchoredPosition, Vec3(-78, -22), 0.5, Ease::Linear, 0, [this] {
    eng::Tween(Tray2, TweenKind::AnchoredPosition, kParking, 1, Ease::Linear, 0, [this] { EnableNextButton(10); });
  });
}

// ---------------------------------------------------------------- creams

void AppendexWorkScript::Cream_Tool_ApplyingDrag() { MakeToolDraggable(kTube); }

void AppendexWorkScript::Cream_Filled_Method(int index) {
  // A false result ends the call here; the closing below runs only when RubCreamIn reports true.
  if (!RubCreamIn(*this, *HandIndication5, index, 3)) return;
  eng::Log::Info("Done");
  Liquid_Applied_Done();
}

void AppendexWorkScript::Liquid_Applied_Done() {
  // Particles still running from an earlier step are not restarted, and the completion sound is
  // skipped with them; the lines after this run either way.
  if (!Taskparticle->isPlaying()) {
    Taskparticle->Play();
    PlayOnce(&SoundManager::TaskCompleteSound);
  }
  Random_Sounds();
  SelectionIndication->SetActive(true);
  // Each white cream's fade carries the same callback, so the bandage button is enabled once per
  // cream, with the same result each time. With no white creams no fade runs and the button stays
  // as it was.
  for (long i = 0; i < AllWhiteCreamsObj.Count(); ++i)
    eng::Tween(*AllWhiteCreamsObj[i], TweenKind::Fade, Vec3(0, 0, 0), 2, Ease::Linear, 0,
               [this] { SetButtonEnabled(*AllToolBtnOption[kBandage], true); });
  // The blobs vanish at once, while the white creams take 2 to fade.
  for (long i = 0; i < AllCreamsObj.Count(); ++i) AllCreamsObj[i]->SetActive(false);
}

}  // namespace game
