#pragma once
// Receives the animation events of the operation scenes (named calls at fixed
// times of a clip) and hands them to the level being played, which knows what
// each of its events does.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class AnimationController : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "AnimationController";
  const char* KindName() const override { return kKind; }

  bool OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
