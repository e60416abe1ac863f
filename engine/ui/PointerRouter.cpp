/*
 * Turns a frame's queued pointer input into calls on behaviours and button handlers. Process swaps
 * the queue into a work batch and hands each event to Down, Move or Up. Down casts one ray and
 * stores handles for the press, button and drag targets, which later events use until Up or Cancel
 * clears them. Handles are resolved again at each delivery, because a handler may have destroyed
 * the object in between.
 */
#include "engine/ui/PointerRouter.h"

#include <cmath>
#include <string>

#include "engine/core/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTargets.h"

namespace eng {

namespace {

// Calls each live behaviour on the target whose event mask matches. A target that no longer
// resolves gets nothing, so callers need not check first.
template <class F>
void Deliver(World& world, Handle target, unsigned mask, const char* what, F&& call) {
  SceneObject* obj = world.Resolve(target);
  if (!obj) return;
  // Copy the list: a handler may add or remove components.
  std::vector<Component*> comps = obj->components();
  for (Component* c : comps) {
    if (!c->IsBehaviour() || !c->IsLive()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (!(b->PointerEvents() & mask)) continue;
    Guarded(what, [&] { call(*b); });
  }
}

}  // namespace

// Rebuilds the draw list on each call, then walks it backwards so that what is drawn last is
// tested first. Objects without an enabled image that takes ray casts let the pointer through to
// what lies behind.
SceneObject* PointerRouter::Raycast(Vec2 canvas) {
  BuildDrawList(world_, draw_);
  const Vec2 worldPt = canvas / kPixelsPerUnit;
  for (auto it = draw_.rbegin(); it != draw_.rend(); ++it) {
    if (it->raycastBlocked) continue;
    if (it->clipped && (canvas.x < it->clip[0] || canvas.y < it->clip[1] || canvas.x > it->clip[2] || canvas.y > it->clip[3]))
      continue;
    SceneObject* obj = it->object;
    auto* img = obj->GetExact<Image>();
    if (!img || !img->enabled() || !img->raycastTarget) continue;
    const Affine m = obj->WorldMatrix();
    if (m.Determinant() == 0) continue;  // flattened to nothing (scale 0): it covers no point
    Affine inv = m.Inverse();
    // The test runs in the object's own space, so rotation and scale need no extra care: pivot 0.5
    // and width 2 accept local x from -1 to 1.
    Vec2 local = inv.Apply(worldPt);
    float x0 = -obj->pivot.x * obj->size.x, y0 = -obj->pivot.y * obj->size.y;
    if (local.x >= x0 && local.x <= x0 + obj->size.x && local.y >= y0 && local.y <= y0 + obj->size.y) return obj;
  }
  return nullptr;
}

PointerEvent PointerRouter::MakeEvent(Vec2 screen, Vec2 delta) const {
  return {screen, delta, world_.screen().ToCanvas(screen), press_, world_.screen().ScaleFactor(),
          world_.Resolve(pressObj_)};
}

void PointerRouter::Process() {
  // Input queued by a handler during the loop lands in queue_ and waits for the next call.
  work_.swap(queue_);
  queue_.clear();
  if (onBatch) onBatch(work_);
  // Moves between two other events collapse into one, so handlers see at most
  // one move per frame between presses, whatever the device's event rate.
  for (size_t i = 0; i < work_.size(); ++i) {
    const PointerInput& in = work_[i];
    if (in.action == PointerAction::Move) {
      while (i + 1 < work_.size() && work_[i + 1].action == PointerAction::Move) ++i;
      Vec2 to = work_[i].screen;
      // The delta spans the merged moves: from x = 10, moves to 12, 15 and 20 arrive as one delta
      // of 10.
      Move(to, to - last_);
      continue;
    }
    if (in.action == PointerAction::Down) Down(in.screen);
    else Up(in.screen);
  }
  work_.clear();
}

void PointerRouter::Down(Vec2 screen) {
  // A press still under way is released at its last position first, so its targets hear of the end
  // before their handles are replaced.
  if (down_) Up(last_);
  down_ = true;
  dragging_ = false;
  press_ = last_ = screen;
  SceneObject* hit = Raycast(world_.screen().ToCanvas(screen));
  // The three targets may be different ancestors of one hit object, such as a button inside a
  // draggable parent.
  SceneObject* p = NearestTaking(hit, kPointerPress);
  SceneObject* b = NearestButton(hit);
  SceneObject* d = NearestTaking(hit, kPointerDrag);
  pressObj_ = p ? p->handle() : Handle{};
  buttonObj_ = b ? b->handle() : Handle{};
  dragObj_ = d ? d->handle() : Handle{};
  PointerEvent ev = MakeEvent(screen, {});
  Deliver(world_, pressObj_, kPointerPress, "pointer pressed", [&](Behaviour& h) { h.OnPointerDown(ev); });
}

void PointerRouter::Move(Vec2 screen, Vec2 delta) {
  last_ = screen;
  if (!down_) return;
  if (!dragging_) {
    Vec2 moved = screen - press_;
    // With a threshold of 6, a movement of (3, 4) has length 5 and stays a press; (6, 8) has
    // length 10 and starts the drag.
    if (std::hypot(moved.x, moved.y) < dragThreshold) return;
    dragging_ = true;
    delta = moved;  // the first drag carries the whole movement, so a tool keeps up with the finger
    PointerEvent begin = MakeEvent(screen, delta);
    Deliver(world_, dragObj_, kPointerDrag, "drag begins", [&](Behaviour& h) { h.OnBeginDrag(begin); });
  }
  PointerEvent ev = MakeEvent(screen, delta);
  Deliver(world_, dragObj_, kPointerDrag, "drag moves", [&](Behaviour& h) { h.OnDrag(ev); });
  SceneObject* over = NearestTaking(Raycast(ev.canvas), kPointerDragOver);
  // The ray can hit the dragged object itself, which has already received OnDrag and is not told
  // that it is over itself.
  if (over && over->handle() != dragObj_)
    Deliver(world_, over->handle(), kPointerDragOver, "drag over", [&](Behaviour& h) { h.OnDragOver(ev); });
}

void PointerRouter::Cancel() {
  if (!down_) return;
  // Cleared before the handlers run, so a nested Cancel returns at once.
  down_ = false;
  PointerEvent ev = MakeEvent(last_, {});
  Deliver(world_, pressObj_, kPointerPress, "pointer released", [&](Behaviour& h) { h.OnPointerUp(ev); });
  if (dragging_)
    Deliver(world_, dragObj_, kPointerDrag, "drag ends", [&](Behaviour& h) { h.OnEndDrag(ev); });
  dragging_ = false;
  pressObj_ = buttonObj_ = dragObj_ = Handle{};
}

void PointerRouter::Up(Vec2 screen) {
  if (!down_) return;
  // A release away from the last known position goes through Move first, so the drag reaches that
  // point, or even begins there if the threshold is crossed.
  if (screen.x != last_.x || screen.y != last_.y) Move(screen, screen - last_);
  down_ = false;
  PointerEvent ev = MakeEvent(screen, {});
  Deliver(world_, pressObj_, kPointerPress, "pointer released", [&](Behaviour& h) { h.OnPointerUp(ev); });
  if (dragging_)
    Deliver(world_, dragObj_, kPointerDrag, "drag ends", [&](Behaviour& h) { h.OnEndDrag(ev); });
  // A click needs the release over the same button, and no other object took the drag.
  bool dragTookIt = dragging_ && dragObj_.IsSet() && dragObj_ != buttonObj_;
  // A drag that found no target, or whose target is the button itself, still allows the click.
  if (buttonObj_.IsSet() && !dragTookIt) {
    SceneObject* now = NearestButton(Raycast(ev.canvas));
    SceneObject* pressed = world_.Resolve(buttonObj_);
    // The null test matters: a destroyed button and a release over nothing would otherwise compare
    // equal.
    if (now && now == pressed) {
      auto* button = now->Get<Button>();
      if (button && button->Clickable() && button->onClick) {
        std::string what = std::string("button ") + now->name;
        auto handler = button->onClick;  // the handler may destroy the button
        Guarded(what.c_str(), [&] { handler(); });
      }
    }
  }
  dragging_ = false;
  pressObj_ = buttonObj_ = dragObj_ = Handle{};
}

}  // namespace eng
