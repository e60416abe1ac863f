#pragma once
// The reactions of the arm's target zones; ArmTriggerScript picks one by the
// zone's name and the other object's tag or name.
#include "game/core/ContactTable.h"

namespace game {

class ArmWorkScript;

namespace arm_zone {

using ArmContact = Contact<ArmWorkScript>;

// Contact begins.
void TakeCotton(ArmContact& c);
void ReachBottle(ArmContact& c);
void Inject(ArmContact& c);
void StartStitching(ArmContact& c);
void LayCream(ArmContact& c);
void PlaceFirstBandage(ArmContact& c);
void PlaceSecondBandage(ArmContact& c);

// Contact continues.
void WipeRedScratch(ArmContact& c);
void TouchTowelHint(ArmContact& c);
void CoolSkinScratch(ArmContact& c);

// Removes an object's box trigger (nothing happens when it has none).
void RemoveTrigger(eng::SceneObject& obj);

}  // namespace arm_zone
}  // namespace game
