#include "game/levels/arm/ArmTriggerScript.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxTrigger.h"
#include "game/audio/SoundManager.h"
#include "game/core/ContactTable.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/arm/ArmZoneReactions.h"

namespace game {

namespace {

using Row = ContactRow<ArmWorkScript>;
using Match = ContactMatch;

constexpr Row kOnBegin[] = {
    {"CollisionObj", Match::Tag, "Cotton", &arm_zone::TakeCotton},
    {"CollisionObj", Match::Tag, "Sprint", &arm_zone::ReachBottle},
    {"CircleIndication", Match::Tag, "Injection", &arm_zone::Inject},
    {"CircleIndication2", Match::Tag, "Stitch", &arm_zone::StartStitching},
    {"CollisionObj3", Match::Tag, "SkinCircleIndication", &arm_zone::LayCream},
    {"Bandage1", Match::Name, "ArmBandage1", &arm_zone::PlaceFirstBandage},
    {"Bandage2", Match::Name, "ArmBandage2", &arm_zone::PlaceSecondBandage},
};

constexpr Row kOnStay[] = {
    {"CollisionObj", Match::Tag, "RED", &arm_zone::WipeRedScratch},
    {"CollisionObj2", Match::Tag, "IceIndication", &arm_zone::TouchTowelHint},
    {"CollisionObj2", Match::Tag, "SkinScratch", &arm_zone::CoolSkinScratch},
};

// Every matching row runs, in table order (the towel's two rows are tested in this order within one event).
constexpr ContactTable<ArmWorkScript> kBegin{ContactRule::EveryMatch, kOnBegin};
constexpr ContactTable<ArmWorkScript> kStay{ContactRule::EveryMatch, kOnStay};

}  // namespace

void ArmTriggerScript::OnTriggerEnter(eng::BoxTrigger& other) {
  React(kBegin, owner(), other, ArmWorkScript::instance, 0);
}

void ArmTriggerScript::OnTriggerStay(eng::BoxTrigger& other, float dt) {
  React(kStay, owner(), other, ArmWorkScript::instance, dt);
}

// Lifting the tool off anything silences the rubbing or cooling loop at once.
void ArmTriggerScript::OnTriggerExit(eng::BoxTrigger&) { Sound().StopLoop(); }

}  // namespace game
