/*
 * Finds the canvas point where a finger would press an object, and tests whether a press there
 * lands on it. VisibleCentre boxes the object, clips that box to the canvas and to the enabled
 * masks above it, and gives the middle of what is left. PressReaches raycasts at that point and
 * accepts the press if its taker is the object or one of its parents.
 */
#include "game/bot/BotAim.h"

#include <algorithm>

#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Screen.h"

namespace game {

namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Box Clip(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};

// The canvas-px box round a rect of the object (centre offset, size in object px).
Box BoxOf(const eng::SceneObject& obj, eng::Vec2 offset, eng::Vec2 size) {
  const eng::Vec2 c = eng::CanvasCentre(obj, offset);
  const eng::Affine m = obj.WorldMatrix();
  const eng::Vec2 o = m.Apply({0, 0});
  const eng::Vec2 ax = (m.Apply({size.x / 2, 0}) - o) * eng::kPixelsPerUnit;
  const eng::Vec2 ay = (m.Apply({0, size.y / 2}) - o) * eng::kPixelsPerUnit;
  // The half extents of a turned rect are the summed absolute parts of its two half axes: 100 by
  // 40 px turned by 90 degrees gives axes (0, 50) and (-20, 0), so hx is 20 and hy is 50.
  const float hx = std::abs(ax.x) + std::abs(ay.x), hy = std::abs(ax.y) + std::abs(ay.y);
  return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

bool PictureShown(const eng::SceneObject& obj) {
  const auto* img = obj.Get<eng::Image>();
  return img && img->enabled() && img->sprite.IsSet() && img->alpha() > 0.01f;
}

}  // namespace

bool VisibleCentre(const eng::World& w, const eng::SceneObject& obj, eng::Vec2& at) {
  (void)w;
  Box box{};
  const auto* area = obj.Get<eng::BoxTrigger>();
  if (PictureShown(obj)) box = BoxOf(obj, {}, obj.size);
  else if (area && area->enabled()) box = BoxOf(obj, area->offset, area->size);
  else box = BoxOf(obj, {}, obj.size);
  box = box.Clip({-eng::kCanvasWidth / 2, -eng::kCanvasHeight / 2, eng::kCanvasWidth / 2, eng::kCanvasHeight / 2});
  for (const eng::SceneObject* p = obj.parent(); p; p = p->parent())
    if (auto* mask = p->GetExact<eng::RectMask>(); mask && mask->enabled()) box = box.Clip(BoxOf(*p, {}, p->size));
  // Clipping boxes that do not overlap leaves x1 <= x0 or y1 <= y0, so Empty catches it, and `at`
  // keeps its old value.
  if (box.Empty()) return false;
  at = {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  return true;
}

bool PressReaches(eng::World& w, eng::SceneObject& obj, unsigned mask, eng::Vec2& at) {
  if (!VisibleCentre(w, obj, at)) return false;
  eng::SceneObject* hit = w.pointer().Raycast(at);
  eng::SceneObject* taker = mask ? eng::NearestTaking(hit, mask) : eng::NearestButton(hit);
  if (!taker) return false;
  // The control itself, or a picture on it that hands the press up to it.
  for (eng::SceneObject* o = &obj; o; o = o->parent())
    if (o == taker) return true;
  return false;
}

}  // namespace game
