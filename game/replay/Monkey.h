#pragma once
// The monkey: a seeded stream of random taps, drags, rubs, pauses and odd
// input (a release with nothing pressed, a second press, a burst of events in
// one frame, points off the canvas) thrown at whatever scene is showing,
// through the same input routing a finger uses. Most gestures aim at what can
// take them (buttons, draggable tools, trigger zones), so the taps lead it from
// scene to scene. After its time (game seconds) it lets go and ends the run.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Pointer.h"

namespace eng {
class World;
}

namespace game::replay {

class Monkey {
 public:
  Monkey(uint64_t seed, double seconds);
  // Adds this frame's events to BATCH; asks the world to stop once the time is up.
  void Frame(eng::World& world, std::vector<eng::PointerInput>& batch);
  long gestures() const { return gestures_; }

 private:
  enum class Kind { Idle, Tap, Drag, Rub, Burst };
  struct Gesture {
    Kind kind = Kind::Idle;
    int frames = 1;       // how long the whole gesture lasts
    int moveFrames = 0;   // drag: frames from press point to goal; rub: frames of rubbing
    eng::Vec2 from{}, to{};
    float radius = 0;     // rub
    float spin = 0;       // rub: radians a frame
  };

  void Begin(eng::World& world);
  void Emit(eng::World& world, std::vector<eng::PointerInput>& out);
  // Somewhere a gesture can land: the centre of something that takes it, else anywhere.
  eng::Vec2 PickTarget(eng::World& world, unsigned mask, bool orButton);
  eng::Vec2 PickZone(eng::World& world);
  eng::Vec2 AnyPoint();
  int Frames(int lo, int hi);  // [lo, hi]
  float Uniform(float lo, float hi);
  bool Chance(double p);

  std::mt19937_64 rng_;
  double seconds_;
  Gesture g_;
  int frame_ = 0;  // frame within the gesture
  bool held_ = false;
  bool done_ = false;
  long gestures_ = 0;
  std::vector<eng::DrawItem> draw_;
  std::vector<eng::Vec2> spots_;
};

}  // namespace game::replay
