// The stitching runs one stitch per tap; once the skin scratches are cooled
// the cold towel goes away.
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

void ArmWorkScript::Stitching_Working() {
  PlayOnce(&SoundManager::StitchingSound);
  HandIndication2->SetActive(false);
  // Runs to the clip's next pause event, which holds it and hands the button back.
  StitchingObj->Need<eng::Animator>().speed = 1;
  SetButtonEnabled(*StitchingBtn, false);
}

void ArmWorkScript::ColdTowel_Work_Done() { eng::W().StartStep(*this, Wait3()); }

eng::Step ArmWorkScript::Wait3() {
  co_await eng::Seconds(1);
  TowelAway();
}

void ArmWorkScript::TowelAway() {
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  eng::Tween(*DragTool[4], eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -22), 0.5, eng::Ease::Linear, 0, [this] {
    EnableNextButton(5);
    // The later steps' bursts play from the top of the scene.
    Taskparticle->owner().SetWorldPosition({0, 4.5f, 0});
  });
}

}  // namespace game
