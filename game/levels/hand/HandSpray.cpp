// Four sprays: the bottle dips to its spot, the cloud puffs out and fades, the
// bottle lifts again; after the fourth it leaves and the bandage opens.
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

namespace {
// Index of the spray bottle in DragTool.
constexpr int kBottle = 6;
constexpr int kSprays = 4;
}  // namespace

// Cycles count from 1, so the last one equals kSprays.
void HandWorkScript::SaprayBottle_Method() { Spray(1); }

// The dip and the cloud's growth start together and both take 0.2 seconds. Only the growth carries
// the callback that continues the cycle, so a longer dip would still be running when the cloud
// starts to fade.
void HandWorkScript::Spray(int cycle) {
  PlayOnce(&SoundManager::SapraySound);
  eng::Tween(*DragTool[kBottle], TweenKind::AnchoredPosition, Vec3(5, -5), 0.2);
  eng::Tween(Saprayparticle, TweenKind::Scale, Vec3(1, 1, 1), 0.2, Ease::Linear, 0, [this, cycle] { SprayTail(cycle); });
}

void HandWorkScript::SprayTail(int cycle) {
  eng::Tween(Saprayparticle, TweenKind::Fade, Vec3(0, 0, 0), 0.3, Ease::Linear, 0, [this, cycle] {
    eng::Tween(Saprayparticle, TweenKind::Scale, Vec3(0, 0, 0), 0.2, Ease::Linear, 0, [this, cycle] {
      // Cycles 1, 2 and 3 go round again, and 4 falls through to the finish. The cloud gets its
      // alpha back while its scale is zero, so it stays unseen until the next growth. A full round
      // takes 0.2 + 0.3 + 0.2 + 1 + 0.2 = 1.9 seconds.
      if (cycle < kSprays) {
        eng::Tween(Saprayparticle, TweenKind::Fade, Vec3(1, 0, 0), 1, Ease::Linear, 0, [this, cycle] {
          eng::Tween(*DragTool[kBottle], TweenKind::AnchoredPosition, Vec3(5, -150), 0.2, Ease::Linear, 0,
                     [this, cycle] { Spray(cycle + 1); });
        });
        return;
      }
      // Nothing waits for this fade; the closing steps hang on the bottle's lift alone.
      eng::Tween(Saprayparticle, TweenKind::Fade, Vec3(1, 0, 0), 1);
      eng::Tween(*DragTool[kBottle], TweenKind::AnchoredPosition, Vec3(18, -150), 0.2, Ease::Linear, 0, [this] {
        Taskparticle->Play();
        PlayOnce(&SoundManager::TaskCompleteSound);
        eng::W().StartStep(*this, Wait4());
      });
    });
  });
}

// Button 7 is enabled as the bottle starts to leave, not once it is parked.
eng::Step HandWorkScript::Wait4() {
  co_await eng::Seconds(0.5);
  eng::Tween(*DragTool[kBottle], TweenKind::AnchoredPosition, Vec3(1660, -265), 0.5);
  EnableNextButton(7);
}

}  // namespace game
