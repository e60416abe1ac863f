/*
 * Looks up trigger contacts in two constant tables, one for a contact that begins and one for a
 * contact that lasts, and runs the reaction found there. A row pairs this object's name with the
 * other's tag or name. The reactions work on the shared HandWorkScript instance, which is read
 * again at each contact.
 */
#include "game/levels/hand/handTriggerScript.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxTrigger.h"
#include "game/audio/SoundManager.h"
#include "game/core/ContactTable.h"
#include "game/levels/hand/HandWorkScript.h"
#include "game/levels/hand/HandZoneReactions.h"

namespace game {

namespace {

using namespace hand_zone;

using Row = ContactRow<HandWorkScript>;
using Match = ContactMatch;

constexpr Row kEntering[] = {
    {"CollisionObj", Match::Tag, "Cotton", TakeCotton},
    {"CollisionObj", Match::Tag, "Sprint", TouchSpiritBottle},
    {"CircleIndication", Match::Tag, "BlueBelt", ApplyBelt},
    {"CircleIndication2", Match::Tag, "Stitch", StartStitching},
    {"CollisionObj3", Match::Tag, "SkinCircleIndication", CreamCountdown},
    {"CircleIndication3", Match::Tag, "SaprayBottle", StartSpray},
    {"Bandage1", Match::Name, "ArmBandage1", PutBandage},
};

constexpr Row kStaying[] = {
    {"CollisionObj", Match::Tag, "RED", RubRedMark},
    {"CollisionObj2", Match::Tag, "IceIndication", TouchIceHint},
    {"CollisionObj2", Match::Tag, "SkinScratch", CoolScratch},
};

constexpr ContactTable<HandWorkScript> kOnEnter{ContactRule::FirstMatch, kEntering};
// Every row that matches runs, in table order.
constexpr ContactTable<HandWorkScript> kOnStay{ContactRule::EveryMatch, kStaying};

}  // namespace

void handTriggerScript::OnTriggerEnter(eng::BoxTrigger& other) {
  // Entering is a moment, not a span, so the time step is 0.
  React(kOnEnter, owner(), other, HandWorkScript::instance, 0);
}

void handTriggerScript::OnTriggerStay(eng::BoxTrigger& other, float dt) {
  React(kOnStay, owner(), other, HandWorkScript::instance, dt);
}

// No table is consulted and the other area is not looked at: leaving any contact stops the loop.
void handTriggerScript::OnTriggerExit(eng::BoxTrigger&) { Sound().StopLoop(); }

}  // namespace game
