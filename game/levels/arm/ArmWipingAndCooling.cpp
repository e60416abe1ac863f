// Continuing contacts: the soaked cotton wipes the red scratches, the cold
// towel cools the skin scratches one at a time.
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/StepEffects.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/arm/ArmZoneReactions.h"

namespace game::arm_zone {

namespace {

constexpr float kDone = 0.1f;

void AddToAlpha(eng::SceneObject& obj, float change) {
  eng::Image& img = obj.Need<eng::Image>();
  img.SetWhiteAlpha(img.alpha() + change);
}

// Puts the step's burst where a scratch was cooled.
void BurstAt(ArmWorkScript& arm, long m) {
  if (m < 0 || m >= static_cast<long>(arm.StarparticlePos.size()))
    throw eng::IndexOutOfRange("StarparticlePos", m, static_cast<long>(arm.StarparticlePos.size()));
  arm.Taskparticle->owner().SetWorldPosition(arm.StarparticlePos[static_cast<size_t>(m)]);
  arm.Taskparticle->Play();
}

}  // namespace

// H: per physics step on a red scratch: the scratch fades, the cotton reddens.
void WipeRedScratch(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& cotton = c.zone;
  eng::SceneObject& scratch = c.other;
  const float dt = c.dt;
  Sound().PlayLoop(Sound().CottonRubingSound);
  AddToAlpha(scratch, -0.2f * dt);
  AddToAlpha(cotton, -0.01f * dt);
  AddToAlpha(*arm.RedCotton, 0.1f * dt);
  if (scratch.Need<eng::Image>().alpha() > kDone) return;
  RemoveTrigger(scratch);
  arm.RedScratchobj.Remove(&scratch);
  WipeAway(scratch);
  arm.Taskparticle->Play();
  arm.Random_Sounds();
  if (!arm.RedScratchobj.empty()) return;
  RemoveDrag(*arm.DragTool[1]);
  eng::Log::Info("AS");
  eng::W().StartStep(arm, arm.Wait2());
}

// I, first branch: the towel finds the hint that shows where it goes.
void TouchTowelHint(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& hint = c.other;
  hint.SetActive(false);
  arm.IceIndication[0]->SetActive(false);
  arm.IceIndication.Remove(&hint);
}

// I, second branch: per physics step on a skin scratch.
void CoolSkinScratch(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& scratch = c.other;
  const float dt = c.dt;
  Sound().PlayLoop(Sound().ColdSound);
  AddToAlpha(scratch, -0.5f * dt);
  if (scratch.Need<eng::Image>().alpha() > kDone) return;
  eng::Log::Info("AAA");
  eng::Log::Info(std::to_string(arm.SkinScratchobj.Count()));
  RemoveTrigger(scratch);
  arm.SkinScratchobj.Remove(&scratch);
  const long m = arm.SkinScratchobj.Count();
  if (m > 0) {
    eng::Log::Info("Else");
    arm.IceIndication[0]->SetActive(true);
    eng::AddComponent<eng::BoxTrigger>(*arm.SkinScratchobj[0]).size = {100, 100};
    BurstAt(arm, m);
    arm.Random_Sounds();
    return;
  }
  eng::Log::Info("IF");
  RemoveDrag(*arm.DragTool[4]);
  BurstAt(arm, 0);
  eng::W().StartStep(arm, arm.Wait3());
}

}  // namespace game::arm_zone
