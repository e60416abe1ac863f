/*
 * Starts from the defaults and overrides a field only when its environment variable is set.
 */
#include "game/ads/AdSettings.h"

#include <cstdlib>

namespace game {

AdSettings ReadAdSettings() {
  AdSettings s;
  if (const char* unit = std::getenv("LITTLE_SURGEON_APP_OPEN_UNIT")) s.appOpenUnit = unit;
  if (const char* test = std::getenv("LITTLE_SURGEON_TEST_ADS")) s.testAds = std::string(test) != "0";
  return s;
}

}  // namespace game
