/*
 * Moves a clip's play time forward and writes the resulting pose into scene objects. Advance
 * splits a frame's time at each event, so the pose is in place at the event's own time before its
 * handlers run. ApplyPose looks up every track's target by path on each call and samples the track
 * at the current time.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {

// Takes the first child with a matching name at each level; an empty path gives the root, an
// unmatched name gives null.
SceneObject* FindPath(SceneObject& root, std::string_view path) {
  SceneObject* at = &root;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    SceneObject* next = nullptr;
    for (int i = 0; i < at->ChildCount(); ++i) {
      if (at->Child(i).name == part) {
        next = &at->Child(i);
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

// Holds the first and last values outside the keys. Between keys (0, 0) and (2, 10), t = 0.5 gives
// p = 0.25 and the value 2.5.
float Evaluate(const AnimTrack& track, float t) {
  const auto& k = track.keys;
  if (k.empty()) return 0;
  if (t <= k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;
  for (size_t i = 1; i < k.size(); ++i) {
    if (t < k[i].time) {
      // On/off states and sprite indices have no meaningful in-between values, so they hold the
      // earlier key even if the track isn't marked stepped.
      if (track.stepped || track.property == AnimProperty::Active || track.property == AnimProperty::SpriteFrame)
        return k[i - 1].value;
      float span = k[i].time - k[i - 1].time;
      float p = span > 0 ? (t - k[i - 1].time) / span : 1;
      return k[i - 1].value + (k[i].value - k[i - 1].value) * p;
    }
  }
  return k.back().value;
}

void FireEvent(SceneObject& obj, const std::string& name) {
  bool handled = false;
  for (Component* c : obj.components()) {
    if (!c->IsBehaviour() || !c->IsLive()) continue;
    auto* b = static_cast<Behaviour*>(c);
    // The call stands before "|| handled" so that later behaviours still get the event after one
    // has handled it.
    Guarded(name.c_str(), [&] { handled = b->OnAnimationEvent(name) || handled; });
  }
  if (!handled) Log::Error("animation event " + name + " has no receiver on " + obj.name);
}

}  // namespace

void Animator::Advance(float dt) {
  if (!clip || !IsLive() || finished_) return;
  float remaining = dt * speed;
  int guard = 0;
  // The cap on passes keeps a very short looping clip from holding up the frame.
  while (remaining > 0 && !finished_ && ++guard < 64) {
    const AnimEvent* next = nullptr;
    for (const AnimEvent& e : clip->events) {
      if (e.time > time_ && e.time <= time_ + remaining) {
        next = &e;
        break;
      }
    }
    if (next && next->time <= clip->length) {
      remaining -= next->time - time_;
      time_ = next->time;
      ApplyPose();
      FireEvent(owner(), next->name);
      // The pose is already applied, and the rest of this frame's time is dropped.
      if (speed == 0 || !IsLive()) return;  // held at the event's frame
      continue;
    }
    float t = time_ + remaining;
    remaining = 0;
    if (t >= clip->length) {
      // The overshoot carries into the next round: length 1, time 0.9 and 0.3 to go leave 0.2 to
      // play from 0.
      if (clip->loop && clip->length > 0) {
        remaining = t - clip->length;
        time_ = 0;
        // Events at the very start of a looping clip fire as it comes round.
        for (const AnimEvent& e : clip->events)
          if (e.time == 0) FireEvent(owner(), e.name);
      } else {
        time_ = clip->length;
        finished_ = true;
      }
    } else {
      time_ = t;
    }
  }
  ApplyPose();
}

void Animator::ApplyPose() {
  if (!clip) return;
  for (const AnimTrack& track : clip->tracks) {
    SceneObject* target = FindPath(owner(), track.childPath);
    if (!target) continue;
    float v = Evaluate(track, time_);
    switch (track.property) {
      case AnimProperty::LocalX: target->localPosition.x = v; break;
      case AnimProperty::LocalY: target->localPosition.y = v; break;
      case AnimProperty::RotationZ: target->localEuler.z = v; break;
      case AnimProperty::ScaleX: target->localScale.x = v; break;
      case AnimProperty::ScaleY: target->localScale.y = v; break;
      case AnimProperty::Alpha:
        if (auto* img = target->Get<Image>()) img->color.a = v;
        break;
      case AnimProperty::Fill:
        if (auto* img = target->Get<Image>()) img->SetFillAmount(v);
        break;
      case AnimProperty::Active: {
        bool on = v >= 0.5f;
        if (target->activeSelf() != on) target->SetActive(on);
        break;
      }
      case AnimProperty::SpriteFrame: {
        auto* img = target->Get<Image>();
        // A negative value turns into a huge index here, so the size check below rejects it too.
        size_t i = static_cast<size_t>(std::lround(v));
        if (img && i < track.sprites.size()) img->sprite = track.sprites[i];
        break;
      }
    }
  }
}

}  // namespace eng
