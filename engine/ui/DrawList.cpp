#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

void Visit(const World& world, SceneObject& obj, int order, float alpha, bool blocked, int& seq,
           std::vector<DrawItem>& out) {
  if (!obj.activeSelf() || obj.destroyed()) return;
  if (auto* c = obj.Get<Canvas>(); c && c->enabled() && c->overrideSorting) order = c->sortingOrder;
  if (auto* g = obj.Get<CanvasGroup>(); g && g->enabled()) {
    alpha *= g->alpha;
    if (!g->blocksRaycasts) blocked = true;
  }
  out.push_back({&obj, order, seq++, alpha, blocked});
  for (Handle h : obj.children())
    if (SceneObject* child = world.Resolve(h)) Visit(world, *child, order, alpha, blocked, seq, out);
}

}  // namespace

void BuildDrawList(const World& world, std::vector<DrawItem>& out) {
  out.clear();
  int seq = 0;
  for (SceneObject* root : world.Roots()) Visit(world, *root, 0, 1.0f, false, seq, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
}

}  // namespace eng
