#pragma once
// The reactions of the hand's zones, one function per row of the contact tables.
#include "game/core/ContactTable.h"

namespace game {
class HandWorkScript;
}

namespace game::hand_zone {

using HandContact = Contact<HandWorkScript>;

// Entering.
void TakeCotton(HandContact& c);
void TouchSpiritBottle(HandContact& c);
void ApplyBelt(HandContact& c);
void StartStitching(HandContact& c);
void CreamCountdown(HandContact& c);
void StartSpray(HandContact& c);
void PutBandage(HandContact& c);

// Staying.
void RubRedMark(HandContact& c);
void TouchIceHint(HandContact& c);
void CoolScratch(HandContact& c);

}  // namespace game::hand_zone
