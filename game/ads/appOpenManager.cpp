#include "game/ads/appOpenManager.h"

namespace game {

// Shows nothing until the ads room loads real app-open ads.
void appOpenManager::showAppOpen() {}

}  // namespace game
