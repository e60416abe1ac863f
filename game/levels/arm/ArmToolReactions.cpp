// Zone reactions of the picker, the injection, the stitching tool and the
// two bandages (contact begins).
#include "engine/anim/Animator.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/arm/ArmZoneReactions.h"

namespace game::arm_zone {

void RemoveTrigger(eng::SceneObject& obj) {
  if (eng::BoxTrigger* t = obj.Get<eng::BoxTrigger>()) eng::Destroy(*t);
}

// A: the picker takes the cotton; now the bottle can receive it.
void TakeCotton(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& zone = c.zone;
  eng::SceneObject& cotton = c.other;
  PlayOnce(&SoundManager::DoingSound);
  cotton.SetActive(false);
  zone.Need<eng::Image>().SetEnabled(true);
  eng::AddComponent<eng::BoxTrigger>(*arm.DragTool[0]).size = {200, 200};
  arm.DragToolIndication[1]->SetActive(true);
}

// B: the picker with its cotton reaches the spirit bottle.
void ReachBottle(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& bottle = c.other;
  PlayOnce(&SoundManager::DoingSound);
  RemoveTrigger(bottle);
  RemoveDrag(*arm.DragTool[1]);
  arm.DragToolIndication[1]->SetActive(false);
  arm.Picker_Dipping_Method();
}

// C: the needle reaches the inner elbow; the syringe settles and its animation plays.
void Inject(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& zone = c.zone;
  PlayOnce(&SoundManager::injectionSound);
  RemoveDrag(*arm.DragTool[2]);
  zone.SetActive(false);
  eng::Ref<ArmWorkScript> level(&arm);
  eng::Tween(*arm.DragTool[2], eng::TweenKind::AnchoredPosition, eng::Vec3(204, -92), 0.5, eng::Ease::Linear, 0,
             [level] { level->DragTool[2]->Need<eng::Animator>().SetEnabled(true); });
}

// D: the stitching tool reaches the wound; the stitching waits for the first tap.
void StartStitching(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& zone = c.zone;
  PlayOnce(&SoundManager::DoingSound);
  arm.HandIndication2->SetActive(true);
  arm.DragTool[3]->SetActive(false);
  zone.SetActive(false);
  eng::Animator& stitching = arm.StitchingObj->Need<eng::Animator>();
  stitching.SetEnabled(true);
  stitching.speed = 0;
  arm.StitchingBtn->SetActive(true);
}

// F: the first bandage lands; the second one comes in.
void PlaceFirstBandage(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& bandageOn = c.other;
  PlayOnce(&SoundManager::DoingSound);
  arm.DragTool[6]->SetActive(false);
  bandageOn.Need<eng::Image>().SetEnabled(true);
  RemoveTrigger(bandageOn);
  arm.Taskparticle->Play();
  arm.Random_Sounds();
  PlayOnce(&SoundManager::ThingComeSound);
  eng::Ref<ArmWorkScript> level(&arm);
  eng::Tween(*arm.DragTool[7], eng::TweenKind::AnchoredPosition, eng::Vec3(660, -265), 0.5, eng::Ease::Linear, 0,
             [level] {
               level->DragToolIndication[8]->SetActive(true);
               level->ArmDragSetUp(7);
             });
}

// G: the second bandage lands: the operation is done.
void PlaceSecondBandage(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& bandageOn = c.other;
  PlayOnce(&SoundManager::DoingSound);
  arm.DragTool[7]->SetActive(false);
  bandageOn.Need<eng::Image>().SetEnabled(true);
  RemoveTrigger(bandageOn);
  arm.Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  arm.Random_Sounds();
  arm.Surgery_Complete_Method();
}

}  // namespace game::arm_zone
