/*
 * Runs timed changes of scene objects. Add stamps a request with the clock's event time and stores
 * it; Advance compares the clock's current time with that stamp, reads the start value once the
 * delay has passed, writes eased values and runs the completion at the end. Finished entries are
 * only marked during a pass and erased after it, so indices hold while completions append.
 */
#include "engine/time/Tween.h"

#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"

namespace eng {

namespace {

Vec3 Read(const SceneObject& o, TweenKind k) {
  switch (k) {
    case TweenKind::AnchoredPosition: return {o.localPosition.x, o.localPosition.y, 0};
    case TweenKind::Position: return o.worldPosition();
    case TweenKind::LocalPosition: return o.localPosition;
    case TweenKind::Scale: return o.localScale;
    case TweenKind::Rotation: return o.localEuler;
    case TweenKind::Fade:
    case TweenKind::Fill: return {ReadPicture(o, k), 0, 0};
  }
  return {};
}

// Signed turn within [-180, 180] degrees: from 350 to 10, fmod gives -340, and adding 360 yields
// 20.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

void Write(SceneObject& o, TweenKind k, Vec3 start, Vec3 end, float p, bool last) {
  switch (k) {
    case TweenKind::AnchoredPosition:
      // Leaves z as it is, unlike LocalPosition.
      o.localPosition.x = Lerp(start.x, end.x, p);
      o.localPosition.y = Lerp(start.y, end.y, p);
      break;
    case TweenKind::Position: o.SetWorldPosition(Lerp(start, end, p)); break;
    case TweenKind::LocalPosition: o.localPosition = Lerp(start, end, p); break;
    case TweenKind::Scale: o.localScale = Lerp(start, end, p); break;
    case TweenKind::Rotation:
      // The last step stores the end value itself; adding the turn would leave 350 + 20 = 370
      // where 10 was asked for.
      if (last) {
        o.localEuler = end;
      } else {
        o.localEuler = {start.x + ShortestTurn(start.x, end.x) * p, start.y + ShortestTurn(start.y, end.y) * p,
                        start.z + ShortestTurn(start.z, end.z) * p};
      }
      break;
    case TweenKind::Fade:
    case TweenKind::Fill: WritePicture(o, k, Lerp(start.x, end.x, p)); break;
  }
}

}  // namespace

void Tweens::Add(SceneObject& target, TweenRequest request) {
  if ((request.kind == TweenKind::Fade || request.kind == TweenKind::Fill) && !HasPicture(target))
    throw MissingObject("Image on " + target.name);
  tweens_.push_back({target.handle(), std::move(request), clock_.eventTime()});
}

// Counts tweens still waiting out their delay too, and skips finished ones that stay in the list
// until the pass ends.
int Tweens::CountOn(const SceneObject& target) const {
  int n = 0;
  for (const Running& r : tweens_) n += (!r.done && r.target == target.handle()) ? 1 : 0;
  return n;
}

void Tweens::Advance() {
  const double now = clock_.time();
  constexpr double kEps = 1e-7;
  // Index loop: completions append new tweens, which run in this same pass
  // from the moment their predecessor ended.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Running& r = tweens_[i];
    if (r.done) continue;
    SceneObject* obj = ResolveObject(r.target);
    if (!obj) {
      r.done = true;  // target gone: dropped silently
      continue;
    }
    const double startAt = r.begin + r.req.delay;
    // The tolerance keeps rounding in the sums from putting off a start or an end by a frame.
    if (now + kEps < startAt) continue;
    if (!r.started) {
      r.start = Read(*obj, r.req.kind);
      r.started = true;
    }
    const double endAt = startAt + r.req.duration;
    // With duration 0, endAt equals startAt, so this is true as soon as the tween starts and the
    // division below never sees a zero.
    const bool last = now + kEps >= endAt;
    const float p = last ? 1.0f : static_cast<float>((now - startAt) / r.req.duration);
    Write(*obj, r.req.kind, r.start, r.req.end, ApplyEase(r.req.ease, p), last);
    if (!last) continue;
    // Set before the completion runs, so CountOn no longer counts this tween if the completion
    // asks.
    r.done = true;
    if (r.req.onComplete) {
      auto done = std::move(r.req.onComplete);  // `r` may move when the completion adds tweens
      // A tween ending at 1.0 in a frame at 1.25 stamps its follow-up with 1.0; if that one lasts
      // 0.5, it is already at p = 0.5 when this loop reaches it.
      clock_.SetEventTime(endAt);
      Guarded("tween completion", [&] { done(); });
      clock_.SetEventTime(now);
    }
  }
  std::erase_if(tweens_, [](const Running& r) { return r.done; });
}

void Tween(SceneObject& target, TweenKind kind, Vec3 end, double duration, Ease ease, double delay,
           std::function<void()> onComplete) {
  CurrentTweens()->Add(target, {kind, end, duration, ease, delay, std::move(onComplete)});
}

}  // namespace eng
