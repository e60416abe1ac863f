/*
 * Plays one random gesture after another, a frame at a time. Frame first lets Follow notice a
 * scene change, then has Begin draw a new gesture when the last has run out, and Emit turns the
 * gesture's current frame into pointer events. Presses noted by Emit let Follow learn which
 * buttons leave a scene, and BeginKnown and PickTarget pass over objects of those names while the
 * stay lasts. All random draws come from one generator, so adding or reordering a draw changes
 * what a seed plays from there on.
 */
#include "game/replay/Monkey.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/Operations.h"
#include "game/bot/Autoplay.h"

namespace game::replay {

namespace {

// A little over the canvas, so some points miss it (letterbox bars, edges).
constexpr float kReachX = eng::kCanvasWidth / 2 + 40, kReachY = eng::kCanvasHeight / 2 + 40;

bool Takes(const eng::SceneObject& obj, unsigned mask) {
  for (eng::Component* c : obj.components())
    if (c->IsBehaviour() && c->IsLive() && (static_cast<eng::Behaviour*>(c)->PointerEvents() & mask)) return true;
  return false;
}

// Climbs the parents because the image that is hit may be a child of the control that handles the
// press.
bool Interesting(const eng::SceneObject* obj, unsigned mask, bool orButton) {
  for (; obj; obj = obj->parent()) {
    if (mask && Takes(*obj, mask)) return true;
    if (orButton)
      if (auto* b = obj->Get<eng::Button>(); b && b->Clickable()) return true;
  }
  return false;
}

// The pivot need not be the middle: with pivot (0, 0) and size 100 by 40 the local centre is (50,
// 20), with pivot (0.5, 0.5) it is (0, 0). The result is in canvas pixels.
eng::Vec2 Centre(const eng::SceneObject& obj, eng::Vec2 offset = {}) {
  const eng::Vec2 c{(0.5f - obj.pivot.x) * obj.size.x + offset.x, (0.5f - obj.pivot.y) * obj.size.y + offset.y};
  return obj.WorldMatrix().Apply(c) * eng::kPixelsPerUnit;
}

}  // namespace

// Flattens the routes into one list and keeps repeats, so a move that several routes share is
// drawn more often. Other gesture kinds are left out.
Monkey::Monkey(uint64_t seed, double seconds) : rng_(seed ^ 0x6d6f6e6b6579ull), seconds_(seconds) {
  std::vector<game::Route> routes;
  for (const game::Operation& op : game::Operations()) routes.push_back(op.autoplay());
  routes.push_back(game::FullRoute());
  for (const game::Route& route : routes)
    for (const game::Gesture& g : route) {
      if (g.kind == game::Gesture::Kind::Tap) known_.push_back({Kind::Tap, g.object, "", 0});
      if (g.kind == game::Gesture::Kind::Drag) known_.push_back({Kind::Drag, g.object, g.target, g.seconds});
      if (g.kind == game::Gesture::Kind::Rub) known_.push_back({Kind::Rub, g.object, "", g.seconds});
    }
}

int Monkey::Frames(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
float Monkey::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
bool Monkey::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

eng::Vec2 Monkey::AnyPoint() { return {Uniform(-kReachX, kReachX), Uniform(-kReachY, kReachY)}; }

// Gathers the moves that would work now, then draws one of them evenly. Nothing in g_ or the
// generator changes when it returns false, so Begin can go on to another gesture.
bool Monkey::BeginKnown(eng::World& world) {
  // What a finger pressing an object's centre would reach.
  auto reaches = [&](const eng::SceneObject& obj, unsigned mask) {
    const eng::Vec2 at = Centre(obj);
    if (std::abs(at.x) > eng::kCanvasWidth / 2 || std::abs(at.y) > eng::kCanvasHeight / 2) return false;
    // The first ancestor that takes the event must be the object itself; a control lying on top,
    // or a handler on a child, makes the move infeasible.
    for (const eng::SceneObject* hit = world.pointer().Raycast(at); hit; hit = hit->parent()) {
      if (mask ? Takes(*hit, mask) : hit->Get<eng::Button>() != nullptr) return hit == &obj;
    }
    return false;
  };
  feasible_.clear();
  const bool staying = world.clock().time() < stayUntil_;
  for (size_t i = 0; i < known_.size(); ++i) {
    const Known& k = known_[i];
    const eng::SceneObject* obj = world.FindByName(k.object);
    if (!obj || (staying && Leaves(*obj))) continue;
    bool can = false;
    if (k.kind == Kind::Tap) {
      auto* b = obj->Get<eng::Button>();
      can = b && b->Clickable() && reaches(*obj, 0);
    } else if (k.kind == Kind::Drag) {
      can = world.FindByName(k.target) && reaches(*obj, eng::kPointerDrag);
    } else {
      can = reaches(*obj, eng::kPointerDrag | eng::kPointerDragOver);
    }
    if (can) feasible_.push_back(i);
  }
  if (feasible_.empty()) return false;
  const Known& k = known_[feasible_[std::uniform_int_distribution<size_t>(0, feasible_.size() - 1)(rng_)]];
  const eng::SceneObject& obj = *world.FindByName(k.object);
  g_.kind = k.kind;
  g_.from = Centre(obj);
  if (k.kind == Kind::Tap) {
    g_.to = g_.from;
    g_.frames = Frames(2, 6);
  } else if (k.kind == Kind::Drag) {
    const eng::SceneObject& target = *world.FindByName(k.target);
    const auto* zone = target.Get<eng::BoxTrigger>();
    const eng::Vec2 aim = zone ? Centre(target, zone->offset) : Centre(target);
    // Aim what touches (the tool's own trigger area or a tip's) at the target.
    eng::Vec2 contact = g_.from;
    // Searches the tool, then its active children level by level, for the first live trigger area.
    // The list grows while it is walked, hence the index loop.
    parts_.assign(1, &obj);
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (auto* t = parts_[i]->Get<eng::BoxTrigger>(); t && t->IsLive()) {
        contact = Centre(*parts_[i], t->offset);
        break;
      }
      for (eng::Handle h : parts_[i]->children())
        if (const eng::SceneObject* c = world.Resolve(h); c && c->activeInHierarchy()) parts_.push_back(c);
    }
    // With the tool's centre at (0, 0), its tip at (30, -20) and the aim at (100, 50), the finger
    // goes to (70, 70) and the tip ends on the aim.
    g_.to = g_.from + (aim - contact);
    g_.moveFrames = Frames(10, 60);
    g_.frames = g_.moveFrames + Frames(60, 300) + 2;  // long enough for a zone that wants the tool to stay
  } else {
    g_.radius = Uniform(15, 40);
    g_.spin = Uniform(0.4f, 0.9f);
    // Route seconds become frames at 60 a second, so 2 s gives 120 to 180 frames.
    g_.moveFrames = static_cast<int>(k.seconds * 60) + Frames(0, 60);
    g_.frames = g_.moveFrames + 2;
  }
  return true;
}

void Monkey::Follow(eng::World& world) {
  if (world.sceneName() == scene_) return;
  // A scene change soon after a press (a button's load waits 1 s) was that control's doing.
  constexpr long kCauseFrames = 150;
  // A press at frame 1000 is blamed for a change seen up to frame 1150.
  if (!scene_.empty() && !pressed_.empty() && world.clock().frame() - pressedFrame_ <= kCauseFrames)
    leavers_.insert(scene_ + "/" + pressed_);
  scene_ = world.sceneName();
  // A scene with work the routes know (an operation) is worth a long stay; menus a short one.
  bool work = false;
  for (const Known& k : known_) work = work || world.FindByName(k.object);
  stayUntil_ = world.clock().time() + (work ? Uniform(120, 900) : Uniform(5, 90));
  // Forgotten so that one press is not blamed for a second change.
  pressed_.clear();
}

bool Monkey::Leaves(const eng::SceneObject& obj) const {
  if (leavers_.empty() || scene_.empty()) return false;
  return leavers_.count(scene_ + "/" + obj.name) > 0;
}

void Monkey::Pressed(eng::World& world, const eng::SceneObject* obj) {
  pressed_ = obj ? obj->name : "";
  pressedFrame_ = world.clock().frame();
}

// Picks among the images that can be hit and whose object, or a parent of it, takes the event. The
// null object in the fallback tells PickZoneFor that there is no tool to match.
Monkey::Spot Monkey::PickTarget(eng::World& world, unsigned mask, bool orButton) {
  eng::BuildDrawList(world, draw_);
  spots_.clear();
  const bool staying = world.clock().time() < stayUntil_;
  for (const eng::DrawItem& it : draw_) {
    if (it.raycastBlocked) continue;
    auto* img = it.object->Get<eng::Image>();
    if (!img || !img->enabled() || !img->raycastTarget) continue;
    if (staying && Leaves(*it.object)) continue;
    if (Interesting(it.object, mask, orButton)) spots_.push_back({Centre(*it.object), it.object});
  }
  if (spots_.empty()) return {AnyPoint(), nullptr};
  return spots_[std::uniform_int_distribution<size_t>(0, spots_.size() - 1)(rng_)];
}

eng::Vec2 Monkey::PickZone(eng::World& world) {
  spots_.clear();
  for (eng::Handle h : world.triggers()) {
    auto* t = static_cast<eng::BoxTrigger*>(world.ResolveComp(h));
    if (t && t->IsLive()) spots_.push_back({Centre(t->owner(), t->offset), &t->owner()});
  }
  if (spots_.empty()) return AnyPoint();
  return spots_[std::uniform_int_distribution<size_t>(0, spots_.size() - 1)(rng_)].at;
}

eng::Vec2 Monkey::PickZoneFor(eng::World& world, const Spot& tool) {
  // Without a tool, and in 30% of the other cases, the goal is not matched: 70% of these go to a
  // random zone, the rest to a random point.
  if (!tool.object || Chance(0.3)) return Chance(0.7) ? PickZone(world) : AnyPoint();
  // The tool and its parts that carry trigger areas (a tip, a blade).
  parts_.assign(1, tool.object);
  for (size_t i = 0; i < parts_.size(); ++i)
    for (eng::Handle h : parts_[i]->children())
      if (const eng::SceneObject* child = world.Resolve(h); child && child->activeInHierarchy()) parts_.push_back(child);
  const eng::SceneObject* contact = nullptr;
  spots_.clear();
  for (const eng::SceneObject* part : parts_) {
    auto* own = part->Get<eng::BoxTrigger>();
    if (!own || !own->IsLive()) continue;
    if (!contact) contact = part;
    for (eng::Handle h : world.triggers()) {
      auto* zone = static_cast<eng::BoxTrigger*>(world.ResolveComp(h));
      if (!zone || !zone->IsLive() || zone == own) continue;
      const std::string& name = zone->owner().name;
      // The spot pairs the zone's centre with the tool's part, not with the zone's owner, since
      // the shift below starts from that part.
      if (name == part->tag || name == part->name) spots_.push_back({Centre(zone->owner(), zone->offset), part});
    }
  }
  if (spots_.empty()) return PickZone(world);
  const Spot& zone = spots_[std::uniform_int_distribution<size_t>(0, spots_.size() - 1)(rng_)];
  // Move the finger by what takes the touching part onto the zone.
  const eng::Vec2 part = Centre(*zone.object, zone.object->Get<eng::BoxTrigger>()->offset);
  return tool.at + (zone.at - part);
}

// One roll from 0 to 99 picks the kind: below 30 a known move, then 4% taps, 26% drags, 15% rubs,
// 20% pauses and 5% bursts. When no known move can be made, the low rolls fall through to the tap,
// which then has 34%.
void Monkey::Begin(eng::World& world) {
  ++gestures_;
  frame_ = 0;
  g_ = Gesture{};
  const int roll = Frames(0, 99);
  if (roll < 30 && BeginKnown(world)) return;
  if (roll < 34) {
    g_.kind = Kind::Tap;
    g_.from = Chance(0.85) ? PickTarget(world, eng::kPointerPress, true).at : AnyPoint();
    g_.to = g_.from + eng::Vec2{Uniform(-3, 3), Uniform(-3, 3)};  // braces: draws in order
    g_.frames = Frames(2, 12);
  } else if (roll < 60) {
    g_.kind = Kind::Drag;
    const Spot tool = Chance(0.85) ? PickTarget(world, eng::kPointerDrag, false) : Spot{AnyPoint(), nullptr};
    g_.from = tool.at;
    g_.to = PickZoneFor(world, tool);
    g_.moveFrames = Frames(2, 90);
    // The 2 extra frames put the release after the last move even with no rest: 10 move frames and
    // 0 rest give 12 frames, with moves on 1 to 10 and the release on 11.
    g_.frames = g_.moveFrames + Frames(0, 120) + 2;
  } else if (roll < 75) {
    g_.kind = Kind::Rub;
    g_.from = Chance(0.5) ? PickTarget(world, eng::kPointerDrag | eng::kPointerDragOver, false).at : PickZone(world);
    g_.radius = Uniform(8, 90);
    g_.spin = Uniform(0.1f, 1.2f);
    g_.moveFrames = Frames(10, 240);
    g_.frames = g_.moveFrames + 2;
  } else if (roll < 95) {
    g_.kind = Kind::Idle;
    g_.frames = Chance(0.1) ? Frames(300, 1800) : Frames(1, 150);  // sometimes long enough for a cutscene
  } else {
    g_.kind = Kind::Burst;
    g_.frames = 1;
  }
}

void Monkey::Emit(eng::World& world, std::vector<eng::PointerInput>& out) {
  const eng::Screen& screen = world.screen();
  auto put = [&](eng::PointerAction a, eng::Vec2 canvas) {
    out.push_back({a, screen.ToScreen(canvas)});
    if (a == eng::PointerAction::Down) {
      held_ = true;
      // Finds the button under the press for Follow; a press on no button clears the earlier one.
      const eng::SceneObject* hit = world.pointer().Raycast(canvas);
      while (hit && !hit->Get<eng::Button>()) hit = hit->parent();
      Pressed(world, hit);
    }
    if (a == eng::PointerAction::Up) held_ = false;
  };
  const int last = g_.frames - 1;
  switch (g_.kind) {
    case Kind::Idle: break;
    case Kind::Tap:
      // Taps last at least 2 frames, so the press and the release never share one.
      if (frame_ == 0) put(eng::PointerAction::Down, g_.from);
      else if (frame_ == last) put(eng::PointerAction::Up, g_.to);
      break;
    case Kind::Drag:
      if (frame_ == 0) {
        put(eng::PointerAction::Down, g_.from);
      } else if (frame_ <= g_.moveFrames) {
        const float t = static_cast<float>(frame_) / static_cast<float>(g_.moveFrames);
        put(eng::PointerAction::Move, g_.from + (g_.to - g_.from) * t);
      } else if (frame_ == last) {
        // Tested before the wobble, or a last frame divisible by 7 would send a move and leave the
        // finger down.
        put(eng::PointerAction::Up, g_.to);
      } else if (frame_ % 7 == 0) {
        put(eng::PointerAction::Move, g_.to + eng::Vec2{Uniform(-4, 4), Uniform(-4, 4)});  // a resting finger wobbles
      }
      break;
    case Kind::Rub:
      if (frame_ == 0) {
        put(eng::PointerAction::Down, g_.from);
      } else if (frame_ < last) {
        const float a = static_cast<float>(frame_) * g_.spin;
        put(eng::PointerAction::Move, g_.from + eng::Vec2(std::cos(a), std::sin(a)) * g_.radius);
      } else {
        put(eng::PointerAction::Up, g_.from);
      }
      break;
    case Kind::Burst: {
      // What a flaky touch screen sends: presses without releases, releases
      // without presses, jumps, all in one frame.
      const int n = Frames(1, 12);
      for (int i = 0; i < n; ++i) {
        const auto action = static_cast<eng::PointerAction>(Frames(0, 2));
        put(action, Chance(0.5) ? AnyPoint() : PickTarget(world, eng::kPointerPress, true).at);
      }
      break;
    }
  }
}

void Monkey::Frame(eng::World& world, std::vector<eng::PointerInput>& batch) {
  if (done_) return;
  if (world.clock().time() + 1e-9 >= seconds_) {
    if (held_) batch.push_back({eng::PointerAction::Up, world.pointer().lastScreen()});
    held_ = false;
    done_ = true;
    world.Quit();
    return;
  }
  // Comes before Begin, which relies on scene_ and stayUntil_ being those of the present scene.
  Follow(world);
  // The default gesture is one idle frame, so the first call adds nothing and the second begins
  // the first gesture.
  if (frame_ >= g_.frames) Begin(world);
  Emit(world, batch);
  ++frame_;
}

}  // namespace game::replay
