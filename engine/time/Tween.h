#pragma once
// Tweens: one request per animated change of a scene object (target, kind, end
// value, duration, ease, delay, completion). The start value is read when the
// tween starts; a tween whose target is gone is dropped silently; time left
// over when a tween ends carries into what its completion starts.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Ease.h"

namespace eng {

class Clock;
class SceneObject;

enum class TweenKind { AnchoredPosition, Position, LocalPosition, Scale, Rotation, Fade, Fill };

struct TweenRequest {
  TweenKind kind = TweenKind::AnchoredPosition;
  Vec3 end{};  // Fade and Fill use end.x
  double duration = 0;
  Ease ease = Ease::Linear;
  double delay = 0;
  std::function<void()> onComplete;
};

class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}
  // Throws MissingObject when the target (or, for fades and fills, its image) is missing.
  void Add(SceneObject& target, TweenRequest request);
  void Advance();
  void Clear() { tweens_.clear(); }
  size_t Active() const { return tweens_.size(); }
  // Number of running tweens on one object (for tests and hints).
  int CountOn(const SceneObject& target) const;

 private:
  struct Running {
    Handle target;
    TweenRequest req;
    double begin;  // event time at which the request was made
    Vec3 start{};
    bool started = false;
    bool done = false;
  };
  Clock& clock_;
  std::vector<Running> tweens_;
};

// The tweens of the world in use, or null (defined by the world).
Tweens* CurrentTweens();

// A picture's alpha (Fade) and fill amount (Fill), which fades and fills move.
// The ui room, which owns pictures, defines them, so time includes no ui header.
bool HasPicture(const SceneObject& obj);
float ReadPicture(const SceneObject& obj, TweenKind kind);    // 0 without a picture
void WritePicture(SceneObject& obj, TweenKind kind, float v);  // nothing without a picture

// Issues one tween request on the current world's tweens.
void Tween(SceneObject& target, TweenKind kind, Vec3 end, double duration, Ease ease = Ease::Linear,
           double delay = 0, std::function<void()> onComplete = {});
template <class T>
void Tween(const Ref<T>& target, TweenKind kind, Vec3 end, double duration, Ease ease = Ease::Linear,
           double delay = 0, std::function<void()> onComplete = {}) {
  Tween(*target.Need(), kind, end, duration, ease, delay, std::move(onComplete));
}

}  // namespace eng
