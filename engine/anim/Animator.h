#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

// Plays one clip on its object while enabled, at `speed` (0 holds the pose).
// Events between the old and the new play time fire in order; an event whose
// handler sets the speed to 0 holds the clip exactly at that event.
class Animator : public Component {
 public:
  static constexpr const char* kKind = "Animator";
  const char* KindName() const override { return kKind; }

  ClipPtr clip;
  float speed = 1;

  float time() const { return time_; }
  bool finished() const { return finished_; }
  void Rewind() { time_ = 0; finished_ = false; }
  // Advances by dt seconds of game time (called by the world each frame).
  void Advance(float dt);
  // Writes the pose at the current time into the objects.
  void ApplyPose();

 private:
  float time_ = 0;
  bool finished_ = false;
};

}  // namespace eng
