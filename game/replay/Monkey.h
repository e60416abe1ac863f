#pragma once
// The monkey: a seeded stream of random taps, drags, rubs, pauses and odd
// input (a release with nothing pressed, a second press, a burst of events in
// one frame, points off the canvas) thrown at whatever scene is showing,
// through the same input routing a finger uses. Most gestures aim at what can
// take them (buttons, draggable tools, trigger zones), and some are moves the
// autoplay routes know (the step button, the tool onto its zone) whenever one
// can be made, so it gets deep into the operations and its taps lead it from
// scene to scene. It learns which controls took it out of a scene (the home
// button) and leaves them alone for a while after it comes into a scene, so it
// stays long enough to get somewhere. After its time (game seconds) it lets go and ends the run;
// until then a headless run goes on even if the game asks to quit (the exit
// button), so one seed covers the whole time.
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Pointer.h"

namespace eng {
class World;
class SceneObject;
}

namespace game::replay {

class Monkey {
 public:
  Monkey(uint64_t seed, double seconds);
  // Adds this frame's events to BATCH; asks the world to stop once the time is up.
  void Frame(eng::World& world, std::vector<eng::PointerInput>& batch);
  long gestures() const { return gestures_; }
  bool done() const { return done_; }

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

  struct Spot {
    eng::Vec2 at;
    const eng::SceneObject* object;  // null for a point picked at random; valid during Begin only
  };

  // A move taken from the autoplay routes: tap a button, drag a tool onto a target, rub an object.
  struct Known {
    Kind kind;
    std::string object, target;
    double seconds;
  };

  void Begin(eng::World& world);
  // Sets up one of the known moves that can be made now; false when none can.
  bool BeginKnown(eng::World& world);
  void Emit(eng::World& world, std::vector<eng::PointerInput>& out);
  // Somewhere a gesture can land: the centre of something that takes it, else anywhere.
  Spot PickTarget(eng::World& world, unsigned mask, bool orButton);
  // Where to take the finger so a dragged TOOL lands on a trigger zone; often a
  // zone that answers to the tool (zones compare their name with the other's tag or name).
  eng::Vec2 PickZoneFor(eng::World& world, const Spot& tool);
  eng::Vec2 PickZone(eng::World& world);
  eng::Vec2 AnyPoint();
  int Frames(int lo, int hi);  // [lo, hi]
  float Uniform(float lo, float hi);
  bool Chance(double p);
  // Notes a scene change (and the control that caused it); true while the monkey means to stay.
  void Follow(eng::World& world);
  bool Leaves(const eng::SceneObject& obj) const;
  void Pressed(eng::World& world, const eng::SceneObject* obj);

  std::mt19937_64 rng_;
  double seconds_;
  Gesture g_;
  int frame_ = 0;  // frame within the gesture
  bool held_ = false;
  bool done_ = false;
  long gestures_ = 0;
  std::vector<eng::DrawItem> draw_;
  std::vector<Spot> spots_;
  std::vector<const eng::SceneObject*> parts_;
  std::vector<Known> known_;
  std::vector<size_t> feasible_;
  std::string scene_;
  double stayUntil_ = 0;
  std::string pressed_;     // the control the last press went to
  long pressedFrame_ = -1;
  std::set<std::string> leavers_;  // "scene/object" of controls that changed the scene
};

}  // namespace game::replay
