#pragma once
// Mouse and touch as the engine's pointer input: the left mouse button, or the
// first finger on a touch screen (other fingers are ignored while it is down).
#include <SDL.h>

#include "engine/ui/Pointer.h"

namespace fe {

class PointerMapper {
 public:
  // True when `e` becomes pointer input `out`. windowW/H: the window's size in
  // pixels, which touch positions (0..1) are scaled to.
  bool Map(const SDL_Event& e, int windowW, int windowH, eng::PointerInput& out);

 private:
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace fe
