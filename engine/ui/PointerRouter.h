#pragma once
// Turns raw pointer input into the events behaviours and buttons receive:
// press / release on the object hit, drag begin / move / end on the nearest
// draggable object, drag-over on what the finger moves across, and clicks.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Pointer.h"

namespace eng {

class World;
class SceneObject;

class PointerRouter {
 public:
  explicit PointerRouter(World& world) : world_(world) {}
  void Queue(PointerInput in) { queue_.push_back(in); }
  // Delivers everything queued since the last frame (step 1 of a frame).
  void Process();
  // The top-most object under a canvas point that takes ray casts, or null.
  SceneObject* Raycast(Vec2 canvas);
  bool down() const { return down_; }
  bool dragging() const { return dragging_; }
  // Ends the press under way as if the finger had lifted where it is, but
  // without a click; moves and the release of that finger are then ignored
  // until it presses again. Something that covers the screen calls this, so a
  // tool being dragged goes home instead of following a finger it cannot see.
  void Cancel();
  Vec2 lastScreen() const { return last_; }
  float dragThreshold = 6;  // window pixels before a press becomes a drag
  // Called once a frame, before routing, with the events about to be routed
  // (often none). It may change them: a replay puts its recorded events in,
  // the monkey adds its own, a recording reads what is left.
  std::function<void(std::vector<PointerInput>& batch)> onBatch;

 private:
  void Down(Vec2 screen);
  void Move(Vec2 screen, Vec2 delta);
  void Up(Vec2 screen);
  PointerEvent MakeEvent(Vec2 screen, Vec2 delta) const;
  World& world_;
  std::vector<PointerInput> queue_;
  std::vector<PointerInput> work_;
  std::vector<DrawItem> draw_;
  bool down_ = false, dragging_ = false;
  Vec2 press_{}, last_{};
  Handle pressObj_{}, buttonObj_{}, dragObj_{};
};

}  // namespace eng
