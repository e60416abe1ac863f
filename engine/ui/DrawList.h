#pragma once
// The order in which things are drawn (and, reversed, hit by the pointer):
// by the sort order of the nearest canvas, then by hierarchy order.
#include <vector>

namespace eng {

class SceneObject;
class World;

struct DrawItem {
  SceneObject* object;
  int sortingOrder;
  int sequence;
  float groupAlpha;  // product of the canvas groups above
  bool raycastBlocked;  // a canvas group above switches ray casts off
  bool clipped;         // a RectMask above limits it to `clip`
  float clip[4];        // canvas px: left, bottom, right, top
};

// Fills `out` (cleared first) with every active object, in drawing order.
void BuildDrawList(const World& world, std::vector<DrawItem>& out);

}  // namespace eng
