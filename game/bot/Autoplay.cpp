#include "game/bot/Autoplay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Screen.h"
#include "game/Operations.h"
#include "game/bot/BotAim.h"

namespace game {

// ------------------------------------------------------------ gesture makers

Gesture TapOn(std::string object) {
  Gesture g;
  g.kind = Gesture::Kind::Tap;
  g.what = "tap " + object;
  g.object = std::move(object);
  return g;
}

Gesture DragOnto(std::string tool, std::string target, double seconds) {
  Gesture g;
  g.kind = Gesture::Kind::Drag;
  g.what = "drag " + tool + " onto " + target;
  g.object = std::move(tool);
  g.target = std::move(target);
  g.seconds = seconds;
  return g;
}

Gesture RubOn(std::string object, double seconds) {
  Gesture g;
  g.kind = Gesture::Kind::Rub;
  g.what = "rub " + object;
  g.object = std::move(object);
  g.seconds = seconds;
  return g;
}

Gesture WaitFor(std::string what, std::function<bool(eng::World&)> condition) {
  Gesture g;
  g.kind = Gesture::Kind::WaitUntil;
  g.what = "wait for " + what;
  g.condition = std::move(condition);
  return g;
}

Gesture WaitSeconds(double seconds) {
  Gesture g;
  g.kind = Gesture::Kind::Wait;
  g.what = "wait " + std::to_string(seconds) + " s";
  g.seconds = seconds;
  return g;
}

Gesture WaitScene(std::string scene) {
  Gesture g = WaitFor("scene " + scene, [scene](eng::World& w) { return w.sceneName() == scene && !w.loadPending(); });
  return g;
}

// ------------------------------------------------------------ what the bot sees

namespace {

constexpr double kStepLimit = 60;     // game seconds a step may take
constexpr float kRubRadius = 24;      // canvas px; well past the drag threshold

// A patient player waits until nothing is sliding or fading any more.
bool AtRest(eng::World& w) { return w.tweens().Active() == 0; }

eng::BoxTrigger* LiveTrigger(const eng::SceneObject& obj) {
  auto* t = obj.Get<eng::BoxTrigger>();
  return t && t->enabled() && obj.activeInHierarchy() ? t : nullptr;
}

}  // namespace

// ------------------------------------------------------------ the runner

struct Autoplay::Runner {
  enum class Phase { Ready, Pressed, Moving, Holding, Releasing };

  eng::World& world;
  std::string name;
  Route route;
  size_t step = 0;
  int exit = -1;
  Phase phase = Phase::Ready;
  double stepStart = -1;
  double phaseStart = 0;
  eng::Vec2 finger{};
  eng::Vec2 from{};
  int frames = 0, frame = 0;
  eng::Handle driver{};

  Runner(eng::World& w, std::string n, Route r) : world(w), name(std::move(n)), route(std::move(r)) {}

  double Now() const { return world.clock().time(); }
  eng::SceneObject* Find(const std::string& n) const { return n.empty() ? nullptr : world.FindByName(n); }

  void Queue(eng::PointerAction a, eng::Vec2 canvas) {
    finger = canvas;
    world.QueuePointer({a, world.screen().ToScreen(canvas)});
  }

  void Next() {
    ++step;
    phase = Phase::Ready;
    stepStart = Now();
  }

  void Fail(const Gesture& g) {
    eng::Log::Error("autoplay " + name + ": step " + std::to_string(step + 1) + " (" + g.what +
                    ") could not be done within 60 s");
    if (world.pointer().down()) Queue(eng::PointerAction::Up, finger);
    exit = 1;
  }

  // One frame of the bot, run from the driver's Update (so what it queues is
  // routed at the start of the next frame, like a finger between two frames).
  void Frame() {
    if (exit >= 0) return;
    // A step finished early in a frame lets the next one look at the same frame.
    for (int guard = 0; guard < 4 && exit < 0; ++guard) {
      if (step >= route.size()) {
        exit = 0;
        return;
      }
      if (stepStart < 0) stepStart = Now();
      const Gesture& g = route[step];
      if (Now() - stepStart > kStepLimit) {
        Fail(g);
        return;
      }
      const size_t before = step;
      Perform(g);
      if (step == before) return;
    }
  }

  void Perform(const Gesture& g) {
    switch (g.kind) {
      case Gesture::Kind::Tap: Tap(g); break;
      case Gesture::Kind::Drag: Drag(g); break;
      case Gesture::Kind::Rub: Rub(g); break;
      case Gesture::Kind::WaitUntil:
        if (g.condition && g.condition(world)) Next();
        break;
      case Gesture::Kind::Wait:
        if (Now() - stepStart + 1e-9 >= g.seconds) Next();
        break;
    }
  }

  void Tap(const Gesture& g) {
    switch (phase) {
      case Phase::Ready: {
        eng::SceneObject* obj = Find(g.object);
        if (!obj || !AtRest(world)) return;
        // The control, or a picture on it (a card's play badge) that hands the press up to it.
        eng::SceneObject* control = eng::NearestButton(obj);
        auto* button = control ? control->Get<eng::Button>() : nullptr;
        if (!button || !button->Clickable()) return;
        eng::Vec2 at;
        if (!PressReaches(world, *obj, 0, at)) return;
        Queue(eng::PointerAction::Down, at);
        phase = Phase::Pressed;
        return;
      }
      case Phase::Pressed:
        Queue(eng::PointerAction::Up, finger);
        phase = Phase::Releasing;
        return;
      default:
        Next();
        return;
    }
  }

  // The finger's goal: the visible centre of the target, where the hint points.
  bool Goal(const Gesture& g, eng::Vec2& goal) {
    eng::SceneObject* target = Find(g.target);
    return target && VisibleCentre(world, *target, goal);
  }

  // The target has reacted to the tool: it went away or lost its trigger, or
  // the tool was put away or can no longer be dragged.
  bool Reacted(const Gesture& g) {
    eng::SceneObject* tool = Find(g.object);
    eng::SceneObject* target = Find(g.target);
    if (!tool || !target || !LiveTrigger(*target)) return true;
    return !eng::NearestTaking(tool, eng::kPointerDrag);
  }

  void Drag(const Gesture& g) {
    switch (phase) {
      case Phase::Ready: {
        eng::SceneObject* tool = Find(g.object);
        eng::SceneObject* target = Find(g.target);
        if (!tool || !target || !LiveTrigger(*target) || !AtRest(world)) return;
        eng::Vec2 at;
        if (!PressReaches(world, *tool, eng::kPointerDrag, at)) return;
        Queue(eng::PointerAction::Down, at);
        phase = Phase::Pressed;
        return;
      }
      case Phase::Pressed: {
        from = finger;
        frames = std::max(1, static_cast<int>(std::lround(g.seconds / std::max(world.clock().deltaTime(), 1e-4))));
        frame = 0;
        phase = Phase::Moving;
        [[fallthrough]];
      }
      case Phase::Moving: {
        if (PressLost(Reacted(g))) return;
        eng::Vec2 goal;
        if (!Goal(g, goal)) {
          Release();
          return;
        }
        ++frame;
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        Queue(eng::PointerAction::Move, from + (goal - from) * t);
        if (frame >= frames) {
          phase = Phase::Holding;
          phaseStart = Now();
        }
        return;
      }
      case Phase::Holding: {
        if (PressLost(Reacted(g))) return;
        // A target that does not react to the tool held on its visible centre
        // is a step a child could not do: the step's time runs out and the route fails.
        if (Reacted(g)) {
          Release();
          return;
        }
        // Stay on the target even if it creeps (hint rings pulse, tools settle).
        eng::Vec2 goal;
        if (Goal(g, goal) && (std::abs(goal.x - finger.x) > 0.5f || std::abs(goal.y - finger.y) > 0.5f))
          Queue(eng::PointerAction::Move, goal);
        return;
      }
      case Phase::Releasing: Next(); return;
    }
  }

  void Release() {
    Queue(eng::PointerAction::Up, finger);
    phase = Phase::Releasing;
  }

  // Something that covered the screen ended the press (an ad came up): like a
  // child, the bot lifts its finger and, unless the gesture had already done
  // its work, starts it again once it can.
  bool PressLost(bool done) {
    if (world.pointer().down()) return false;
    if (done) Next();
    else phase = Phase::Ready;
    return true;
  }

  bool RubbedIn(const Gesture& g) {
    eng::SceneObject* obj = Find(g.object);
    return !obj || !eng::NearestTaking(obj, eng::kPointerDrag | eng::kPointerDragOver);
  }

  void Rub(const Gesture& g) {
    switch (phase) {
      case Phase::Ready: {
        eng::SceneObject* obj = Find(g.object);
        if (!obj || !AtRest(world)) return;
        eng::Vec2 at;
        if (!PressReaches(world, *obj, eng::kPointerDrag | eng::kPointerDragOver, at)) return;
        Queue(eng::PointerAction::Down, at);
        from = at;
        phase = Phase::Moving;
        phaseStart = Now();
        frame = 0;
        return;
      }
      case Phase::Moving: {
        if (PressLost(RubbedIn(g))) return;
        if (Now() - phaseStart + 1e-9 >= g.seconds) {
          Release();
          return;
        }
        // Small circles round the centre: one pointer move per frame.
        const float a = static_cast<float>(frame++) * 0.7f;
        Queue(eng::PointerAction::Move, from + eng::Vec2(std::cos(a), std::sin(a)) * kRubRadius);
        return;
      }
      default: Next(); return;
    }
  }
};

namespace {

// Lives on a persistent object, so the bot keeps playing across scene loads.
class AutoplayDriver : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "AutoplayDriver";
  const char* KindName() const override { return kKind; }
  std::function<void()> tick;
  void Update() override {
    if (tick) tick();
  }
};

Route RouteNamed(const std::string& name, bool& known) {
  known = true;
  if (const Operation* op = FindOperation(name)) return op->autoplay();
  if (name == kFullRouteName) return FullRoute();
  known = false;
  return {};
}

}  // namespace

Autoplay::Autoplay(eng::World& world, std::string route) : world_(world), route_(std::move(route)) {
  bool known = false;
  Route gestures = RouteNamed(route_, known);
  runner_ = new Runner(world_, route_, std::move(gestures));
  if (!known) {
    eng::Log::Error("autoplay: no route named " + route_);
    runner_->exit = 1;
    return;
  }
  eng::SceneObject& obj = world_.Create("AutoplayDriver");
  world_.DontDestroyOnLoad(obj);
  Runner* runner = runner_;
  world_.Add<AutoplayDriver>(obj).tick = [runner] { runner->Frame(); };
  runner_->driver = obj.handle();
}

Autoplay::~Autoplay() {
  // The world outlives the bot (the game goes first); its driver must not call into freed memory.
  if (eng::SceneObject* obj = world_.Resolve(runner_->driver))
    if (auto* d = obj->Get<AutoplayDriver>()) d->tick = nullptr;
  delete runner_;
}

int Autoplay::ExitCode() const { return runner_ ? runner_->exit : 1; }

}  // namespace game
