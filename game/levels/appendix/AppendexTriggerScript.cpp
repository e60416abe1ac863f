/*
 * Turns trigger contacts on the appendix level's zones into steps of the operation. Two tables
 * pair a zone name and a tool name or tag with an action: one is read when a contact begins, the
 * other while it lasts. Actions change the scene through the level controller, then call its next
 * step method or start a timed step. Wiping and dabbing instead build up over many calls, keeping
 * their progress in image alphas and in the level's lists of remaining spots. The end of a contact
 * stops the looping sound they play.
 */
#include "game/core/StepEffects.h"
#include "game/levels/appendix/AppendexTriggerScript.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/ContactTable.h"
#include "game/core/DragScript.h"
#include "game/levels/appendix/AppendexCreamPlacement.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

using eng::SceneObject;

using Contact = game::Contact<AppendexWorkScript>;
using Row = ContactRow<AppendexWorkScript>;
using Match = ContactMatch;

void Hide(SceneObject& obj) { obj.SetActive(false); }
void Show(SceneObject& obj) { obj.SetActive(true); }
void ImageOn(SceneObject& obj) { obj.Need<eng::Image>().SetEnabled(true); }

// Enabling the animator at speed 0 holds the stitching clip still, so the seam does not advance
// until something else raises the speed. The button is shown for that purpose.
void StartStitching(SceneObject& stitching, SceneObject& button) {
  auto& anim = stitching.Need<eng::Animator>();
  anim.SetEnabled(true);
  anim.speed = 0;
  Show(button);
}

// Zone names repeat because a circle serves several steps, so the tool decides the row.
// AppendexCut on CircleIndication1 leads to Appendex_Work_Method, but on CircleIndication3 to
// Appendex_Work_Method2. The strings must match the scene's object names and tags exactly.
const Row kEnterRules[] = {
    {"CircleIndication1", Match::Name, "PinkPenObj",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       Hide(c.zone);
       RemoveDrag(c.other);
       c.level->PinpPen_Work_Method();
     }},
    {"CircleIndication1", Match::Name, "AppendexCut",
     [](Contact& c) {
       Hide(c.zone);
       PlayOnce(&SoundManager::SkinCutSound);
       RemoveDrag(c.other);
       c.level->Appendex_Work_Method();
     }},
    {"CollisionObj", Match::Tag, "Cotton",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       Hide(c.other);
       // The loose cotton disappears and the zone's own image takes its place, which is the image
       // Wipe later fades.
       ImageOn(c.zone);
       // This hint stays up until the first wipe hides it.
       Show(*c.level->DragToolIndication[3]);
     }},
    {"CircleIndication2", Match::Any, "", [](Contact&) { eng::Log::Info("AS"); }},
    {"CircleIndication2", Match::Name, "ScissorObjDrag",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       eng::Log::Info("AS");
       Hide(c.zone);
       Hide(c.other);
       c.level->Scissor_Work_Method();
     }},
    {"CircleIndication3", Match::Any, "", [](Contact&) { eng::Log::Info("C3"); }},
    {"CircleIndication3", Match::Name, "AppendexCut",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       eng::Log::Info("C3.1");
       Hide(c.zone);
       RemoveDrag(c.other);
       c.level->Appendex_Work_Method2();
     }},
    {"CircleIndication3", Match::Tag, "Stitch",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       Hide(*c.level->DragTool[5]);
       Hide(c.zone);
       Show(*c.level->HandIndication4);
       StartStitching(*c.level->StitchingObj1, *c.level->StitchingBtn1);
     }},
    {"CircleIndication3", Match::Tag, "Stitch2",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       Hide(*c.level->DragTool[7]);
       Hide(c.zone);
       Show(*c.level->HandIndication3);
       StartStitching(*c.level->StitchingObj2, *c.level->StitchingBtn2);
     }},
    {"CircleIndication3", Match::Tag, "SaprayBottle",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       RemoveDrag(*c.level->DragTool[6]);
       Hide(c.zone);
       c.level->SaprayBottle_Method1();
     }},
    {"CircleIndication3", Match::Tag, "SaprayBottle2",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       RemoveDrag(*c.level->DragTool[10]);
       Hide(c.zone);
       c.level->SaprayBottle_Method2();
     }},
    {"CollisionObjPicker", Match::Tag, "Cotton",
     [](Contact& c) {
       eng::Log::Info("sasasas");
       PlayOnce(&SoundManager::DoingSound);
       Hide(c.other);
       ImageOn(c.zone);
       // The trigger area is added only after the cotton is on the picker, so contact with it
       // cannot come earlier.
       eng::AddComponent<eng::BoxTrigger>(*c.level->DragTool[8]).size = {200, 200};
       Show(*c.level->DragToolIndication[12]);
     }},
    {"CollisionObjPicker", Match::Tag, "Sprint",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       eng::Log::Info("ASasasasas");
       // Only the touched trigger area is destroyed, not its object, so the dip is not started
       // again by the same area.
       eng::Destroy(c.otherArea);
       Hide(*c.level->DragToolIndication[12]);
       RemoveDrag(*c.level->DragTool[9]);
       c.level->Picker_Dipping_Method();
     }},
    {"CollisionObj3", Match::Tag, "SkinCircleIndication", [](Contact& c) { PlaceCream(*c.level, c.other, c.otherArea); }},
    {"Bandage1", Match::Name, "ArmBandage1",
     [](Contact& c) {
       PlayOnce(&SoundManager::DoingSound);
       Hide(*c.level->DragTool[12]);
       // Here the touched object gets its image switched on, whereas the cotton rows switch on the
       // zone's.
       ImageOn(c.other);
       eng::Destroy(c.otherArea);
       eng::Log::Info("Done");
       c.level->Taskparticle->Play();
       c.level->Random_Sounds();
       c.level->Surgery_Complete_Method();
     }},
};

// Wiping a blood smear with the cotton of the forceps.
void Wipe(Contact& c) {
  // Fading is scaled by the elapsed time, so it does not depend on frame rate. A smear starting at
  // alpha 1 loses 0.2 per second and passes the 0.05 limit after about 4.75 seconds of contact.
  const float dt = c.dt;
  AppendexWorkScript& lv = *c.level;
  Sound().PlayLoop(Sound().CottonRubingSound);
  Hide(*lv.DragToolIndication[3]);
  eng::Image& smear = c.other.Need<eng::Image>();
  smear.SetWhiteAlpha(smear.alpha() - 0.2f * dt);
  eng::Image& cotton = c.zone.Need<eng::Image>();
  // The cotton fades twenty times slower than the smear, so it remains visible through several
  // smears.
  cotton.SetWhiteAlpha(cotton.alpha() - 0.01f * dt);
  eng::Image& red = lv.RedCotton->Need<eng::Image>();
  red.SetWhiteAlpha(red.alpha() + 0.2f * dt);
  eng::Image& clean = lv.AppendexCleanCut->Need<eng::Image>();
  clean.SetWhiteAlpha(clean.alpha() + 0.2f * dt);
  // Everything below runs once per smear, when it is nearly gone.
  if (smear.alpha() > 0.05f) return;
  eng::Log::Info("AAA");
  eng::Destroy(c.otherArea);
  // The smear has to leave the list before the empty check below, or the last one would not end
  // the step.
  lv.RedScratchobj.Remove(&c.other);
  WipeAway(c.other);
  eng::Log::Info("AAA2");
  lv.Taskparticle->Play();
  lv.Random_Sounds();
  // Only the last smear gets past here; the forceps then stop being draggable and Wait2 carries
  // the operation on.
  if (!lv.RedScratchobj.empty()) return;
  RemoveDrag(*lv.DragTool[2]);
  eng::Log::Info("AS");
  eng::W().StartStep(lv, lv.Wait2());
}

// Dabbing a spirit spot with the soaked cotton of the picker.
void Dab(Contact& c) {
  const float dt = c.dt;
  AppendexWorkScript& lv = *c.level;
  Sound().PlayLoop(Sound().ColdSound);
  Hide(*lv.DragToolIndication[10]);
  eng::Image& spot = c.other.Need<eng::Image>();
  // Dabbing works the other way round from wiping: the spot fades in. From alpha 0 it reaches the
  // 0.9 limit after about 4.5 seconds of contact.
  spot.SetWhiteAlpha(spot.alpha() + 0.2f * dt);
  if (spot.alpha() < 0.9f) return;
  eng::Destroy(c.otherArea);
  lv.YellowSpritObj.Remove(&c.other);
  lv.Taskparticle->Play();
  lv.Random_Sounds();
  // As with the smears, the step ends only when no spot is left in the list.
  if (!lv.YellowSpritObj.empty()) return;
  RemoveDrag(*lv.DragTool[9]);
  eng::Log::Info("AS");
  eng::W().StartStep(lv, lv.Wait3());
}

const Row kStayRows[] = {
    {"CollisionObj", Match::Tag, "RED", Wipe},
    {"CollisionObjPicker", Match::Tag, "SkinScratch", Dab},
};
// A contact that begins runs its zone's "any" rows (log lines), then its first matching row.
constexpr ContactTable<AppendexWorkScript> kOnEnter{ContactRule::AnyThenFirst, kEnterRules};
// A lasting contact runs its row again on each stay call, so these actions must scale by dt and
// tolerate being repeated.
constexpr ContactTable<AppendexWorkScript> kOnStay{ContactRule::FirstMatch, kStayRows};

}  // namespace

void AppendexTriggerScript::OnTriggerEnter(eng::BoxTrigger& other) {
  // The elapsed time is 0 because a beginning contact has no duration; enter actions must not rely
  // on dt.
  React(kOnEnter, owner(), other, AppendexWorkScript::instance, 0);
}

void AppendexTriggerScript::OnTriggerStay(eng::BoxTrigger& other, float dt) {
  React(kOnStay, owner(), other, AppendexWorkScript::instance, dt);
}

// Stops the loop whichever contact ended. If another wipe or dab is still going on, its next stay
// call asks for the loop again.
void AppendexTriggerScript::OnTriggerExit(eng::BoxTrigger&) { Sound().StopLoop(); }

}  // namespace game
