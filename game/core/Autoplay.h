#pragma once
// The autoplay bot: plays a route (hand, arm, appendix or all) through real
// pointer events, the same input path as a finger.
#include <string>

namespace eng { class World; }

namespace game {

class Autoplay {
 public:
  Autoplay(eng::World& world, std::string route);
  // -1 while the route runs; 0 once it is complete and the next scene has loaded; 1 when a step failed.
  int ExitCode() const;

 private:
  eng::World& world_;
  std::string route_;
};

}  // namespace game
