#pragma once
// What a player sees of the ads right now, for the autoplay bot: whether a
// full-screen ad covers the game, and the button that ends it. A child closes
// an interstitial or an app-open ad, waits out the ads manager's overlay (it
// goes by itself after 3 s) and lets a rewarded video count down to its reward
// before closing it.
namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

struct AdOnScreen {
  eng::SceneObject* card = nullptr;   // the full-screen ad on top; null when none covers the game
  eng::SceneObject* close = nullptr;  // tap this now to end it; null while it must be waited out
  explicit operator bool() const { return card != nullptr; }
};

AdOnScreen AdCoveringScreen(eng::World& world);

// The lock overlay of a locked mode when it shows on screen, else null.
eng::SceneObject* ModeLockShown(eng::World& world);

}  // namespace game
