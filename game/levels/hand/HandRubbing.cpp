// What the tool tips do while they stay on a mark: the soaked cotton wipes a
// red mark, the ice cools a skin scratch; a cleared one lets the next begin.
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/StepEffects.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"
#include "game/levels/hand/HandZoneReactions.h"

namespace game::hand_zone {

namespace {

// Alpha at which a mark counts as gone. From full alpha, a red mark losing 0.2 a second takes
// about 4.5 seconds of contact, a scratch losing 0.5 about 1.8.
constexpr float kCleared = 0.1f;

HandWorkScript& Hand() { return *HandWorkScript::instance; }

void AddAlpha(eng::Image& img, float by) { img.SetWhiteAlpha(img.alpha() + by); }

// Moves the shared star effect itself, so it stays at this spot for later plays that set no
// position.
void PlayStarsAt(HandWorkScript& hand, eng::Vec3 where) {
  hand.Taskparticle->owner().SetWorldPosition(where);
  hand.Taskparticle->Play();
}

// Retires one wiped mark; only when the list runs empty does the picker lose its drag and the
// cotton step end.
void RedMarkDone(eng::SceneObject& mark, eng::BoxTrigger& trigger) {
  HandWorkScript& hand = Hand();
  eng::Destroy(trigger);
  hand.RedScratchobj.Remove(&mark);
  WipeAway(mark);
  hand.Taskparticle->Play();
  hand.Random_Sounds();
  if (hand.RedScratchobj.Count() > 0) return;
  RemoveDrag(*hand.DragTool[1]);
  eng::Log::Info("AS");
  hand.Cotton_Work_Done();
}

// Retires one cooled scratch and arms the next, or ends the ice step after the last.
void ScratchDone(eng::SceneObject& scratch, eng::BoxTrigger& trigger) {
  HandWorkScript& hand = Hand();
  eng::Log::Info("AAA");
  eng::Log::Info(std::to_string(hand.SkinScratchobj.Count()));
  eng::Destroy(trigger);
  hand.SkinScratchobj.Remove(&scratch);
  // Read after the removal, so it counts the scratches left and picks the star position: clearing
  // the first of three gives 2, the last gives 0.
  const long m = hand.SkinScratchobj.Count();
  if (m > 0) {
    eng::Log::Info("Else");
    hand.IceIndication[0]->SetActive(true);
    // Only the new front scratch gets a trigger here, which keeps the cooling to one at a time in
    // list order.
    eng::AddComponent<eng::BoxTrigger>(*hand.SkinScratchobj[0]).size = {100, 100};
    PlayStarsAt(hand, hand.StarPosition(m));
    hand.Random_Sounds();
    return;
  }
  eng::Log::Info("IF");
  RemoveDrag(*hand.DragTool[4]);
  PlayStarsAt(hand, hand.StarPosition(0));
  hand.ColdIce_Work_Done();
}

}  // namespace

// Rates are per second, scaled by dt. Over the 4.5 seconds of a full mark the cotton loses about
// 0.045 alpha while RedCotton gains about 0.9.
void RubRedMark(HandContact& c) {
  eng::SceneObject& own = c.zone;
  eng::BoxTrigger& other = c.otherArea;
  const float dt = c.dt;
  HandWorkScript& hand = Hand();
  Sound().PlayLoop(Sound().CottonRubingSound);
  eng::SceneObject& mark = other.owner();
  eng::Image& markImage = mark.Need<eng::Image>();
  AddAlpha(markImage, -0.2f * dt);
  AddAlpha(own.Need<eng::Image>(), -0.01f * dt);
  AddAlpha(hand.RedCotton->Need<eng::Image>(), 0.2f * dt);
  if (markImage.alpha() <= kCleared) RedMarkDone(mark, other);
}

void TouchIceHint(HandContact& c) {
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  eng::SceneObject& hint = other.owner();
  hint.SetActive(false);
  // Must come before the removal: afterwards index 0 is the next hint, which ScratchDone shows
  // once this scratch is cooled.
  hand.IceIndication[0]->SetActive(false);
  hand.IceIndication.Remove(&hint);
}

void CoolScratch(HandContact& c) {
  eng::BoxTrigger& other = c.otherArea;
  const float dt = c.dt;
  Sound().PlayLoop(Sound().ColdSound);
  eng::SceneObject& scratch = other.owner();
  eng::Image& image = scratch.Need<eng::Image>();
  AddAlpha(image, -0.5f * dt);
  if (image.alpha() <= kCleared) ScratchDone(scratch, other);
}

}  // namespace game::hand_zone
