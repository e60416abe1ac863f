/*
 * Plays taps and drags as small state machines that are polled once a frame and queue at most one
 * pointer event per call. The gesture makers wrap a BotFinger in a WaitFor condition, which runs
 * the lookups afresh on each call and holds once the finger reports that it is done. A drag goes
 * from Ready through Moving and Holding to Releasing, so the press, the moves and the release
 * reach the game in separate frames.
 */
#include "game/bot/FoundGestures.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Screen.h"
#include "game/bot/BotAim.h"

namespace game {

namespace {



// A tween on a parent can carry the object along, so the whole chain up to the root must be free
// of tweens.
bool Settled(eng::World& w, const eng::SceneObject& obj) {
  for (const eng::SceneObject* o = &obj; o; o = o->parent())
    if (w.tweens().CountOn(*o) > 0) return false;
  return true;
}

eng::BoxTrigger* LiveTrigger(const eng::SceneObject& obj) {
  auto* t = obj.Get<eng::BoxTrigger>();
  return t && t->enabled() && obj.activeInHierarchy() ? t : nullptr;
}

// The finger's goal: the visible centre of the target (where its hint points).
bool Goal(eng::World& w, const eng::SceneObject& target, eng::Vec2& goal) { return VisibleCentre(w, target, goal); }

// The target reacted: it went away or lost its area, or the tool can no longer be dragged.
bool Reacted(eng::SceneObject* tool, eng::SceneObject* target) {
  return !tool || !target || !LiveTrigger(*target) || !eng::NearestTaking(tool, eng::kPointerDrag);
}

}  // namespace

void BotFinger::Queue(eng::World& w, int action, eng::Vec2 canvas) {
  // The last point is kept in canvas px, before the conversion to screen px, so that a release can
  // be queued where the finger already is.
  finger_ = canvas;
  w.QueuePointer({static_cast<eng::PointerAction>(action), w.screen().ToScreen(canvas)});
}

bool BotFinger::Tap(eng::World& w, eng::SceneObject* button) {
  switch (phase_) {
    case Phase::Ready: {
      if (!button || !Settled(w, *button)) return false;
      auto* b = button->Get<eng::Button>();
      if (!b || !b->Clickable()) return false;
      eng::Vec2 at;
      if (!PressReaches(w, *button, 0, at)) return false;
      Queue(w, static_cast<int>(eng::PointerAction::Down), at);
      phase_ = Phase::Releasing;
      return false;
    }
    // Tap uses the phases in its own order: Ready, Releasing, Holding, Ready. It returns true one
    // call after the release was queued, not in the same call.
    case Phase::Releasing:
      Queue(w, static_cast<int>(eng::PointerAction::Up), finger_);
      phase_ = Phase::Holding;
      return false;
    default:
      phase_ = Phase::Ready;
      return true;
  }
}

bool BotFinger::Drag(eng::World& w, eng::SceneObject* tool, eng::SceneObject* target, double seconds) {
  if ((phase_ == Phase::Moving || phase_ == Phase::Holding) && !w.pointer().down()) {
    // An ad that came up ended the press: done if the target had reacted, else start again.
    phase_ = Phase::Ready;
    return Reacted(tool, target);
  }
  switch (phase_) {
    case Phase::Ready: {
      // Wait until the target can be touched and the tool has come to rest.
      if (!tool || !target || !LiveTrigger(*target) || !Settled(w, *tool)) return false;
      eng::Vec2 at;
      if (!PressReaches(w, *tool, eng::kPointerDrag, at)) return false;
      Queue(w, static_cast<int>(eng::PointerAction::Down), at);
      from_ = at;
      frame_ = 0;
      // The drag's length is fixed at the press, from that frame's delta: 0.6 s at 1/60 s gives 36
      // moves. The floor of 1e-4 prevents a division by zero, and the minimum of 1 does the same
      // for t below.
      frames_ = std::max(1, static_cast<int>(std::lround(seconds / std::max(w.clock().deltaTime(), 1e-4))));
      phase_ = Phase::Moving;
      return false;
    }
    case Phase::Moving: {
      eng::Vec2 goal;
      // Without a tool or a visible target there is nowhere to go, so the finger lifts where it is
      // and the next call reports the drag as finished.
      if (!tool || !target || !Goal(w, *target, goal)) {
        Queue(w, static_cast<int>(eng::PointerAction::Up), finger_);
        phase_ = Phase::Releasing;
        return false;
      }
      ++frame_;
      const float t = static_cast<float>(frame_) / static_cast<float>(frames_);
      // The goal is looked up on each call, so a moving target is followed; with 36 frames, call 9
      // is a quarter of the way and call 36 is on the goal.
      Queue(w, static_cast<int>(eng::PointerAction::Move), from_ + (goal - from_) * t);
      if (frame_ >= frames_) phase_ = Phase::Holding;
      return false;
    }
    case Phase::Holding: {
      // No reaction at the target's visible centre: the finger stays, and the step's time runs out.
      if (Reacted(tool, target)) {
        Queue(w, static_cast<int>(eng::PointerAction::Up), finger_);
        phase_ = Phase::Releasing;
        return false;
      }
      eng::Vec2 goal;
      // While holding, the finger follows a target that drifts by more than half a pixel on either
      // axis, and queues nothing for less.
      if (Goal(w, *target, goal) && (std::abs(goal.x - finger_.x) > 0.5f || std::abs(goal.y - finger_.y) > 0.5f))
        Queue(w, static_cast<int>(eng::PointerAction::Move), goal);
      return false;
    }
    case Phase::Releasing:
      phase_ = Phase::Ready;
      return true;
  }
  return false;
}

Gesture TapFound(std::string what, Lookup button) {
  // The condition is a std::function, which may be copied; the shared pointer makes all copies
  // drive the same finger.
  auto finger = std::make_shared<BotFinger>();
  return WaitFor(std::move(what), [finger, button](eng::World& w) { return finger->Tap(w, button(w)); });
}

Gesture DragFound(std::string what, Lookup tool, Lookup target, double seconds) {
  auto finger = std::make_shared<BotFinger>();
  return WaitFor(std::move(what), [finger, tool, target, seconds](eng::World& w) {
    return finger->Drag(w, tool(w), target(w), seconds);
  });
}

Gesture DragOntoEach(std::string what, Lookup tool, Lookup next, double seconds) {
  struct State {
    BotFinger finger;
    eng::Handle current{};
    bool busy = false;
  };
  auto state = std::make_shared<State>();
  return WaitFor(std::move(what), [state, tool, next, seconds](eng::World& w) {
    State& s = *state;
    if (!s.busy) {
      eng::SceneObject* t = next(w);
      if (!t) return true;
      // The target is held by handle across frames, because the object may be gone by a later
      // call.
      s.current = t->handle();
      s.busy = true;
    }
    eng::SceneObject* target = w.Resolve(s.current);
    // A target that went away before the finger pressed is simply skipped.
    if (!target && s.finger.idle()) {
      s.busy = false;
      return false;
    }
    // Once the drag ends, the next call asks `next` again, so a target it still finds is dragged
    // onto once more.
    if (s.finger.Drag(w, tool(w), target, seconds)) s.busy = false;
    return false;
  });
}

}  // namespace game
