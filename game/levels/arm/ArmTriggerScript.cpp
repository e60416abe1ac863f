#include "game/levels/arm/ArmTriggerScript.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxTrigger.h"
#include "game/audio/SoundManager.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/arm/ArmZoneReactions.h"

namespace game {

namespace {

struct ZoneRow {
  std::string_view zone;  // the zone's own object name
  bool byName;            // match the other object's name instead of its tag
  std::string_view other;
  arm_zone::Reaction react;
};

constexpr ZoneRow kOnBegin[] = {
    {"CollisionObj", false, "Cotton", &arm_zone::TakeCotton},
    {"CollisionObj", false, "Sprint", &arm_zone::ReachBottle},
    {"CircleIndication", false, "Injection", &arm_zone::Inject},
    {"CircleIndication2", false, "Stitch", &arm_zone::StartStitching},
    {"CollisionObj3", false, "SkinCircleIndication", &arm_zone::LayCream},
    {"Bandage1", true, "ArmBandage1", &arm_zone::PlaceFirstBandage},
    {"Bandage2", true, "ArmBandage2", &arm_zone::PlaceSecondBandage},
};

// The towel's two rows are tested in this order within one event.
constexpr ZoneRow kOnStay[] = {
    {"CollisionObj", false, "RED", &arm_zone::WipeRedScratch},
    {"CollisionObj2", false, "IceIndication", &arm_zone::TouchTowelHint},
    {"CollisionObj2", false, "SkinScratch", &arm_zone::CoolSkinScratch},
};

template <size_t N>
void React(const ZoneRow (&rows)[N], eng::SceneObject& zone, eng::BoxTrigger& trigger, float dt) {
  eng::SceneObject& other = trigger.owner();
  for (const ZoneRow& row : rows) {
    if (zone.name != row.zone) continue;
    if ((row.byName ? other.name : other.tag) != row.other) continue;
    row.react(*ArmWorkScript::instance, zone, other, dt);
  }
}

}  // namespace

void ArmTriggerScript::OnTriggerEnter(eng::BoxTrigger& other) { React(kOnBegin, owner(), other, 0); }

void ArmTriggerScript::OnTriggerStay(eng::BoxTrigger& other, float dt) { React(kOnStay, owner(), other, dt); }

// Lifting the tool off anything silences the rubbing or cooling loop at once.
void ArmTriggerScript::OnTriggerExit(eng::BoxTrigger&) { Sound().StopLoop(); }

}  // namespace game
