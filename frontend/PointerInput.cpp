/*
 * Turns SDL mouse and finger events into the engine's pointer actions. Mouse events are mapped
 * without any memory, while fingerDown_ and finger_ carry the followed finger from one call to the
 * next: a finger down claims it, motion and up count for that id alone, and up releases it. When
 * Map returns false, out is left untouched.
 */
#include "frontend/PointerInput.h"

namespace fe {

bool PointerMapper::Map(const SDL_Event& e, int windowW, int windowH, eng::PointerInput& out) {
  // A touch at x 0.5 in a window 1280 wide gives 640.
  const auto at = [&](float x, float y) { return eng::Vec2{x * static_cast<float>(windowW), y * static_cast<float>(windowH)}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events SDL makes up from a finger would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out = {e.type == SDL_MOUSEBUTTONDOWN ? eng::PointerAction::Down : eng::PointerAction::Up,
             {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}};
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out = {eng::PointerAction::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}};
      return true;
    case SDL_FINGERDOWN:
      if (fingerDown_) return false;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      out = {eng::PointerAction::Down, at(e.tfinger.x, e.tfinger.y)};
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      out = {eng::PointerAction::Move, at(e.tfinger.x, e.tfinger.y)};
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      // A second finger still resting on the screen does not take over; the next FINGERDOWN does.
      fingerDown_ = false;
      out = {eng::PointerAction::Up, at(e.tfinger.x, e.tfinger.y)};
      return true;
    default:
      return false;
  }
}

}  // namespace fe
