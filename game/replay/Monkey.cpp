#include "game/replay/Monkey.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace game::replay {

namespace {

// A little over the canvas, so some points miss it (letterbox bars, edges).
constexpr float kReachX = eng::kCanvasWidth / 2 + 40, kReachY = eng::kCanvasHeight / 2 + 40;

bool Takes(const eng::SceneObject& obj, unsigned mask) {
  for (eng::Component* c : obj.components())
    if (c->IsBehaviour() && c->IsLive() && (static_cast<eng::Behaviour*>(c)->PointerEvents() & mask)) return true;
  return false;
}

bool Interesting(const eng::SceneObject* obj, unsigned mask, bool orButton) {
  for (; obj; obj = obj->parent()) {
    if (mask && Takes(*obj, mask)) return true;
    if (orButton)
      if (auto* b = obj->Get<eng::Button>(); b && b->Clickable()) return true;
  }
  return false;
}

eng::Vec2 Centre(const eng::SceneObject& obj, eng::Vec2 offset = {}) {
  const eng::Vec2 c{(0.5f - obj.pivot.x) * obj.size.x + offset.x, (0.5f - obj.pivot.y) * obj.size.y + offset.y};
  return obj.WorldMatrix().Apply(c) * eng::kPixelsPerUnit;
}

}  // namespace

Monkey::Monkey(uint64_t seed, double seconds) : rng_(seed ^ 0x6d6f6e6b6579ull), seconds_(seconds) {}

int Monkey::Frames(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
float Monkey::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
bool Monkey::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

eng::Vec2 Monkey::AnyPoint() { return {Uniform(-kReachX, kReachX), Uniform(-kReachY, kReachY)}; }

eng::Vec2 Monkey::PickTarget(eng::World& world, unsigned mask, bool orButton) {
  eng::BuildDrawList(world, draw_);
  spots_.clear();
  for (const eng::DrawItem& it : draw_) {
    if (it.raycastBlocked) continue;
    auto* img = it.object->Get<eng::Image>();
    if (!img || !img->enabled() || !img->raycastTarget) continue;
    if (Interesting(it.object, mask, orButton)) spots_.push_back(Centre(*it.object));
  }
  if (spots_.empty()) return AnyPoint();
  return spots_[std::uniform_int_distribution<size_t>(0, spots_.size() - 1)(rng_)];
}

eng::Vec2 Monkey::PickZone(eng::World& world) {
  spots_.clear();
  for (eng::Handle h : world.triggers()) {
    auto* t = static_cast<eng::BoxTrigger*>(world.ResolveComp(h));
    if (t && t->IsLive()) spots_.push_back(Centre(t->owner(), t->offset));
  }
  if (spots_.empty()) return AnyPoint();
  return spots_[std::uniform_int_distribution<size_t>(0, spots_.size() - 1)(rng_)];
}

void Monkey::Begin(eng::World& world) {
  ++gestures_;
  frame_ = 0;
  g_ = Gesture{};
  const int roll = Frames(0, 99);
  if (roll < 34) {
    g_.kind = Kind::Tap;
    g_.from = Chance(0.85) ? PickTarget(world, eng::kPointerPress, true) : AnyPoint();
    g_.to = g_.from + eng::Vec2{Uniform(-3, 3), Uniform(-3, 3)};  // braces: draws in order
    g_.frames = Frames(2, 12);
  } else if (roll < 60) {
    g_.kind = Kind::Drag;
    g_.from = Chance(0.85) ? PickTarget(world, eng::kPointerDrag, false) : AnyPoint();
    g_.to = Chance(0.7) ? PickZone(world) : AnyPoint();
    g_.moveFrames = Frames(2, 90);
    g_.frames = g_.moveFrames + Frames(0, 120) + 2;
  } else if (roll < 75) {
    g_.kind = Kind::Rub;
    g_.from = Chance(0.5) ? PickTarget(world, eng::kPointerDrag | eng::kPointerDragOver, false) : PickZone(world);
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
    if (a == eng::PointerAction::Down) held_ = true;
    if (a == eng::PointerAction::Up) held_ = false;
  };
  const int last = g_.frames - 1;
  switch (g_.kind) {
    case Kind::Idle: break;
    case Kind::Tap:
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
        put(action, Chance(0.5) ? AnyPoint() : PickTarget(world, eng::kPointerPress, true));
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
  if (frame_ >= g_.frames) Begin(world);
  Emit(world, batch);
  ++frame_;
}

}  // namespace game::replay
