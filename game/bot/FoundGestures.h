#pragma once
// Gestures on objects that a route cannot name uniquely (two tools that share
// a name, the page a selection screen happens to open on): the route gives a
// lookup instead of a name. They are played by the autoplay bot like any
// other gesture, through real pointer events queued one frame at a time.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/bot/Autoplay.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

using Lookup = std::function<eng::SceneObject*(eng::World&)>;

// A finger that taps or drags, one pointer event per call (call once a frame).
class BotFinger {
 public:
  // True once `button` has been pressed and released; waits while it cannot be clicked.
  bool Tap(eng::World& w, eng::SceneObject* button);
  // True once `tool` has been pressed on its visible centre, moved to the
  // visible centre of `target`, held there until the target reacted, and released.
  bool Drag(eng::World& w, eng::SceneObject* tool, eng::SceneObject* target, double seconds = 0.6);
  bool idle() const { return phase_ == Phase::Ready; }

 private:
  void Queue(eng::World& w, int action, eng::Vec2 canvas);
  enum class Phase { Ready, Moving, Holding, Releasing };
  Phase phase_ = Phase::Ready;
  eng::Vec2 finger_{}, from_{};
  int frame_ = 0, frames_ = 1;
};

// Press the button found by `button` once it can be clicked.
Gesture TapFound(std::string what, Lookup button);
// Drag the tool found by `tool` onto what `target` finds, like DragOnto.
Gesture DragFound(std::string what, Lookup tool, Lookup target, double seconds = 0.6);
// Drag the tool onto what `next` finds, again and again until it finds nothing
// (wiping or dabbing a list of spots, some of which may go with their neighbours).
Gesture DragOntoEach(std::string what, Lookup tool, Lookup next, double seconds = 0.6);

}  // namespace game
