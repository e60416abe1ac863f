#pragma once
// An animation clip: tracks of keyframes on the animated object or its
// children, plus named events at fixed times (the animated object's behaviours
// receive them by name).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"

namespace eng {

enum class AnimProperty { LocalX, LocalY, RotationZ, ScaleX, ScaleY, Alpha, Fill, Active, SpriteFrame };

struct Keyframe {
  float time;
  float value;  // Active: 0/1; SpriteFrame: index into the track's sprites
};

struct AnimTrack {
  std::string childPath;  // "" the animated object; "a/b" a descendant by names
  AnimProperty property;
  std::vector<Keyframe> keys;   // sorted by time
  std::vector<Sprite> sprites;  // for SpriteFrame
  bool stepped = false;         // hold values instead of interpolating
};

struct AnimEvent {
  float time;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// A track of interpolated keyframes on the object (path "") or a descendant.
inline AnimTrack MakeTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
  AnimTrack t;
  t.childPath = std::move(path);
  t.property = property;
  t.keys = std::move(keys);
  return t;
}

}  // namespace eng
