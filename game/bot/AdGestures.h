#pragma once
// Autoplay gestures for the ads, played as a child plays them (real pointer
// taps). Both are done at once when there is nothing to do, so routes work the
// same with --ads off, and on a later run when the mode is already unlocked.
#include "game/bot/Autoplay.h"

namespace game {

// Closes whatever ad covers the screen that has a close button (the app-open
// ad, an interstitial, a video whose reward is earned), waits out the others,
// and is done once no ad covers the screen.
Gesture CloseAds();

// On the selection screen's appendix card: taps the lock, watches the rewarded
// video to its reward, closes it, and is done once the card is unlocked.
Gesture UnlockTheMode();

}  // namespace game
