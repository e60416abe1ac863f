#include "game/levels/hand/handTriggerScript.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxTrigger.h"
#include "game/audio/SoundManager.h"
#include "game/levels/hand/HandZoneReactions.h"

namespace game {

namespace {

using namespace hand_zone;

struct ContactRow {
  std::string_view own;    // this object's name
  bool byName;             // compare the other object's name instead of its tag
  std::string_view other;
  Reaction react;
};

constexpr ContactRow kEntering[] = {
    {"CollisionObj", false, "Cotton", TakeCotton},
    {"CollisionObj", false, "Sprint", TouchSpiritBottle},
    {"CircleIndication", false, "BlueBelt", ApplyBelt},
    {"CircleIndication2", false, "Stitch", StartStitching},
    {"CollisionObj3", false, "SkinCircleIndication", CreamCountdown},
    {"CircleIndication3", false, "SaprayBottle", StartSpray},
    {"Bandage1", true, "ArmBandage1", PutBandage},
};

constexpr ContactRow kStaying[] = {
    {"CollisionObj", false, "RED", RubRedMark},
    {"CollisionObj2", false, "IceIndication", TouchIceHint},
    {"CollisionObj2", false, "SkinScratch", CoolScratch},
};

bool Matches(const ContactRow& row, const eng::SceneObject& own, const eng::SceneObject& other) {
  return row.own == own.name && row.other == (row.byName ? other.name : other.tag);
}

}  // namespace

void handTriggerScript::OnTriggerEnter(eng::BoxTrigger& other) {
  for (const ContactRow& row : kEntering) {
    if (Matches(row, owner(), other.owner())) {
      row.react(owner(), other, 0);
      return;
    }
  }
}

// Every row that matches runs, in table order (the ice tip has two).
void handTriggerScript::OnTriggerStay(eng::BoxTrigger& other, float dt) {
  for (const ContactRow& row : kStaying)
    if (!other.destroyed() && Matches(row, owner(), other.owner())) row.react(owner(), other, dt);
}

void handTriggerScript::OnTriggerExit(eng::BoxTrigger&) { Sound().StopLoop(); }

}  // namespace game
