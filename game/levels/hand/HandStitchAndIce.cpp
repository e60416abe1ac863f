// One stitch per tap of the stitch button; the ice tool leaves once the skin
// scratches are cooled away.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

// Speed 1 lets the stitching clip run on. The button goes off so that a second tap cannot land
// while a stitch is being made.
void HandWorkScript::Stitching_Working() {
  PlayOnce(&SoundManager::StitchingSound);
  HandIndication2->SetActive(false);
  StitchingObj->Need<eng::Animator>().speed = 1;
  SetButtonEnabled(*StitchingBtn, false);
}

void HandWorkScript::ColdIce_Work_Done() { eng::W().StartStep(*this, Wait3()); }

// Button 5 waits until the ice is off screen. The task effect moves at the same moment, so later
// plays, such as the one after the last spray, start from the new place.
eng::Step HandWorkScript::Wait3() {
  co_await eng::Seconds(1);
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  eng::Tween(*DragTool[4], eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -22), 0.5, eng::Ease::Linear, 0, [this] {
    EnableNextButton(5);
    Taskparticle->owner().SetWorldPosition({0, 4.5f, 0});
  });
}

// The index is checked while still signed, since -1 cast to size_t would become a huge number.
// With an empty vector every index throws.
eng::Vec3 HandWorkScript::StarPosition(long i) const {
  if (i < 0 || i >= static_cast<long>(StarparticlePos.size()))
    throw eng::IndexOutOfRange("StarparticlePos", i, static_cast<long>(StarparticlePos.size()));
  return StarparticlePos[static_cast<size_t>(i)];
}

}  // namespace game
