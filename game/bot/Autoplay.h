#pragma once
// The autoplay bot: plays a route (hand, arm, appendix or all) through real
// pointer events, the same input path as a finger. A route is a list of
// player gestures; each waits until it can be done (at most 60 s of game time).
#include <functional>
#include <string>
#include <vector>

#include "game/core/Nth.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

struct Gesture {
  enum class Kind {
    Tap,        // press and release on `object` once it can be clicked
    Drag,       // press `object`, move to `target` over `seconds`, hold, release
    Rub,        // press `object` and rub over it for `seconds`
    WaitUntil,  // wait until `condition` holds
    Wait,       // wait `seconds`
  };
  Kind kind = Kind::Wait;
  std::string object;
  std::string target;
  double seconds = 0;
  std::function<bool(eng::World&)> condition;
  std::string what;  // how the step is named when it fails
};
using Route = std::vector<Gesture>;

// Gesture makers, so routes read like what a child does.
Gesture TapOn(std::string object);
Gesture DragOnto(std::string tool, std::string target, double seconds = 0.6);
Gesture RubOn(std::string object, double seconds);
Gesture WaitFor(std::string what, std::function<bool(eng::World&)> condition);
Gesture WaitSeconds(double seconds);
Gesture WaitScene(std::string scene);
// Appending to a route, a gesture or a whole route.
inline void Add(Route& r, Gesture g) { r.push_back(std::move(g)); }
inline void Add(Route& r, const Route& more) { r.insert(r.end(), more.begin(), more.end()); }

// The whole game from the splash: menu, selection, every operation.
inline constexpr const char* kFullRouteName = "all";
Route FullRoute();

class Autoplay {
 public:
  Autoplay(eng::World& world, std::string route);
  ~Autoplay();
  // -1 while the route runs; 0 once it is complete and the next scene has loaded; 1 when a step failed.
  int ExitCode() const;

 private:
  struct Runner;
  eng::World& world_;
  std::string route_;
  Runner* runner_ = nullptr;
};

}  // namespace game
