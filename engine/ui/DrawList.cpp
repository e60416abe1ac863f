/*
 * Flattens the scene into a list in drawing order. BuildDrawList walks each root depth first;
 * Visit passes sort order, alpha, blocking and clip down by value, so siblings do not affect each
 * other, while one sequence counter is shared by reference. The stable sort then keeps hierarchy
 * order among equal sort orders.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace eng {

namespace {

struct ClipRect {
  bool on = false;
  float r[4] = {0, 0, 0, 0};
};

// The canvas-px box of an object's UI rect (axis-aligned around its corners).
ClipRect RectOf(const SceneObject& obj) {
  const Affine m = obj.WorldMatrix();
  // Pivot 0.5 and size 2 by 1 start at (-1, -0.5); with an identity matrix the box becomes -108,
  // -54, 108, 54.
  const float x0 = -obj.pivot.x * obj.size.x, y0 = -obj.pivot.y * obj.size.y;
  const Vec2 corners[4] = {{x0, y0}, {x0 + obj.size.x, y0}, {x0, y0 + obj.size.y}, {x0 + obj.size.x, y0 + obj.size.y}};
  ClipRect c;
  c.on = true;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.Apply(corners[i]) * kPixelsPerUnit;
    if (i == 0 || p.x < c.r[0]) c.r[0] = p.x;
    if (i == 0 || p.y < c.r[1]) c.r[1] = p.y;
    if (i == 0 || p.x > c.r[2]) c.r[2] = p.x;
    if (i == 0 || p.y > c.r[3]) c.r[3] = p.y;
  }
  return c;
}

// Rects that do not meet give left > right, for example 20 and 10, a box that contains no point.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  if (!a.on) return b;
  ClipRect c;
  c.on = true;
  c.r[0] = std::max(a.r[0], b.r[0]);
  c.r[1] = std::max(a.r[1], b.r[1]);
  c.r[2] = std::min(a.r[2], b.r[2]);
  c.r[3] = std::min(a.r[3], b.r[3]);
  return c;
}

void Visit(const World& world, SceneObject& obj, int order, float alpha, bool blocked, ClipRect clip, int& seq,
           std::vector<DrawItem>& out) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!obj.activeSelf() || obj.destroyed()) return;
  if (auto* m = obj.GetExact<RectMask>(); m && m->enabled()) clip = Intersect(clip, RectOf(obj));
  if (auto* c = obj.GetExact<Canvas>(); c && c->enabled() && c->overrideSorting) order = c->sortingOrder;
  if (auto* g = obj.GetExact<CanvasGroup>(); g && g->enabled()) {
    alpha *= g->alpha;
    // Blocking is only ever switched on, so a group further down cannot undo it.
    if (!g->blocksRaycasts) blocked = true;
  }
  out.push_back({&obj, order, seq++, alpha, blocked, clip.on, {clip.r[0], clip.r[1], clip.r[2], clip.r[3]}});
  for (Handle h : obj.children())
    if (SceneObject* child = world.Resolve(h)) Visit(world, *child, order, alpha, blocked, clip, seq, out);
}

}  // namespace

void BuildDrawList(const World& world, std::vector<DrawItem>& out) {
  out.clear();
  int seq = 0;
  for (SceneObject* root : world.Roots()) Visit(world, *root, 0, 1.0f, false, ClipRect{}, seq, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
}

}  // namespace eng
