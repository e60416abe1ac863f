/*
 * Passes a named animation event to the live level, or returns false without one.
 */
#include "game/core/AnimationController.h"

#include "game/core/LevelFrame.h"

namespace game {

bool AnimationController::OnAnimationEvent(std::string_view name) {
  LevelFrame* level = LevelFrame::live.get();
  return level && level->AnimationEvent(name);
}

}  // namespace game
