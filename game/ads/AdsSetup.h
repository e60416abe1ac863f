#pragma once
// Where the ads go. With ads on (--ads demo), every scene, once its own
// builder has run, gets:
//  - the demo facade and the ads manager with its overlay, placed once and
//    kept for the whole run (so any starting scene has them);
//  - in the splash: the simulated mobile ads SDK and the app-open manager;
//  - the hooks of the placement table, attached to objects the scene already
//    switches on and off at natural moments.
// With ads off nothing is placed: every lookup finds nothing, nothing is
// requested, and AddModeLock places no lock.
#include <string_view>

namespace eng {
class World;
}

namespace game {

// Call once, after the scenes are registered: wraps each scene's builder.
void InstallAds(eng::World& world, bool demo);
// Whether the run places ads (the last InstallAds said so).
bool AdsOn();

// What InstallAds adds after the builder of `scene` (exposed for tests).
void PlaceAdContent(eng::World& world, std::string_view scene);

}  // namespace game
