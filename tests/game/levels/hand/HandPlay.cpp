/*
 * Steps the game world under an autoplay bot and reads the scene back for assertions. The scene
 * must be loaded, by StartBot or by the test, before objects are looked up by name; the lookups go
 * through Any, which remembers what it found in found_. StepUntil advances the world, and StopBot
 * leaves the pointer with no finger down.
 */
#include "HandPlay.h"

#include <stdexcept>

#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"

namespace hand_test {

void HandPlay::TearDown() {
  bot.reset();
  GameFixture::TearDown();
}

void HandPlay::StartBot() {
  Load("HandScene");
  bot = std::make_unique<game::Autoplay>(*world, "hand");
}

void HandPlay::StopBot() {
  bot.reset();
  Step();  // what the bot queued last is routed now
  if (world->pointer().down()) {  // lift the finger where it is
    world->QueuePointer({eng::PointerAction::Up, world->pointer().lastScreen()});
    Step();
  }
}

double HandPlay::StepUntil(const std::function<bool()>& cond, double limit) {
  const double end = Now() + limit;
  while (Now() < end) {
    if (cond()) return Now();
    Step();
  }
  // One last check, so a condition met by the final step still counts.
  return cond() ? Now() : -1;
}

eng::SceneObject& HandPlay::Any(const std::string& name) {
  auto it = found_.find(name);
  // An entry whose reference has gone empty falls through to a new search.
  if (it != found_.end() && it->second) return *it->second;
  eng::SceneObject* hit = nullptr;
  world->ForEachObject([&](eng::SceneObject& o) {
    if (!hit && o.name == name) hit = &o;
  });
  if (!hit) throw std::runtime_error("test needs an object named " + name);
  found_[name] = eng::Ref<eng::SceneObject>(hit);
  return *hit;
}

bool HandPlay::Has(const std::string& name, bool trigger) {
  eng::SceneObject& o = Any(name);
  return trigger ? o.Get<eng::BoxTrigger>() != nullptr : o.Get<game::DragScript>() != nullptr;
}

bool HandPlay::ButtonEnabled(const std::string& name) { return Any(name).Need<eng::Button>().enabled(); }

float HandPlay::Alpha(const std::string& name) { return Any(name).Need<eng::Image>().alpha(); }

eng::Vec2 HandPlay::FingerFor(const std::string& tool, const std::string& contact, const std::string& target) {
  const eng::Vec2 pivot = Any(tool).worldPosition().xy() * eng::kPixelsPerUnit;
  // With the contact at (130, 20), the pivot at (100, 0) and the target at (500, 300), the finger
  // goes to (470, 280).
  return CanvasOf(Any(target)) - (CanvasOf(Any(contact)) - pivot);
}

std::string HandPlay::FirstError() const {
  auto e = Errors();
  return e.empty() ? "" : e.front();
}

}  // namespace hand_test
