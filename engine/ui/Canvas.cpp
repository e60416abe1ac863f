/*
 * Reports the current world's screen scale, or 1 without a world.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/World.h"

namespace eng {

float Canvas::scaleFactor() const {
  World* w = World::CurrentOrNull();
  return w ? w->screen().ScaleFactor() : 1.0f;
}

}  // namespace eng
