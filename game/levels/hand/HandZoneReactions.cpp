// What the hand's zones do when a tool starts to touch them.
#include "game/levels/hand/HandZoneReactions.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game::hand_zone {

namespace {
HandWorkScript& Hand() { return *HandWorkScript::instance; }
}  // namespace

// The picker's tip takes the cotton off the tray.
void TakeCotton(HandContact& c) {
  eng::SceneObject& own = c.zone;
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  other.owner().SetActive(false);
  own.Need<eng::Image>().SetEnabled(true);
  eng::AddComponent<eng::BoxTrigger>(*hand.DragTool[0]).size = {200, 200};
  hand.DragToolIndication[1]->SetActive(true);
}

// The cotton reaches the spirit bottle: the picker dips on its own.
void TouchSpiritBottle(HandContact& c) {
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  hand.DragToolIndication[1]->SetActive(false);
  eng::Destroy(other);
  RemoveDrag(*hand.DragTool[1]);
  hand.Picker_Dipping_Method();
}

void ApplyBelt(HandContact& c) {
  eng::SceneObject& own = c.zone;
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  own.SetActive(false);
  other.owner().SetActive(false);
  hand.BlueBelt->SetActive(true);
  hand.Taskparticle->Play();
  hand.BloodParticle->Stop();
  LevelFrame::SetButtonEnabled(*hand.AllToolBtnOption[1], true);
  hand.SelectionIndication->SetActive(true);
}

// The stitching waits at its first frame for the first tap of the stitch button.
void StartStitching(HandContact& c) {
  eng::SceneObject& own = c.zone;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  hand.DragTool[3]->SetActive(false);
  own.SetActive(false);
  hand.HandIndication2->SetActive(true);
  eng::Animator& stitches = hand.StitchingObj->Need<eng::Animator>();
  stitches.SetEnabled(true);
  stitches.speed = 0;
  hand.StitchingBtn->SetActive(true);
}

void StartSpray(HandContact& c) {
  eng::SceneObject& own = c.zone;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  RemoveDrag(*hand.DragTool[6]);
  own.SetActive(false);
  hand.SaprayBottle_Method();
}

// Only an object named "ArmBandage1" counts, whatever its tag.
void PutBandage(HandContact& c) {
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  hand.DragTool[7]->SetActive(false);
  eng::SceneObject& bandage = other.owner();
  bandage.Need<eng::Image>().SetEnabled(true);
  eng::Destroy(other);
  eng::Log::Info("Done");
  hand.Surgery_Complete_Method();
}

}  // namespace game::hand_zone
