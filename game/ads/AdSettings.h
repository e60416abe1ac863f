#pragma once
// Ad settings of a build: the app-open unit identifier and the test-ad switch.
// They are deployment settings, not code, read from the environment:
//   LITTLE_SURGEON_APP_OPEN_UNIT  the real app-open unit identifier
//   LITTLE_SURGEON_TEST_ADS       "0" uses the real unit; anything else (or unset) the SDK's test unit
#include <string>

namespace game {

struct AdSettings {
  bool testAds = true;
  std::string appOpenUnit;
};

AdSettings ReadAdSettings();

}  // namespace game
