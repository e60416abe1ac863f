#pragma once
// The hand scene on the headless world, played by the autoplay bot (real
// pointer events) up to the point a test wants to look at; the test can then
// stop the bot and carry on with its own gestures.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/bot/Autoplay.h"
#include "game/levels/hand/HandWorkScript.h"
#include "support/GameFixture.h"

namespace hand_test {

constexpr double kFrame = 1.0 / 60.0 + 1e-6;

class HandPlay : public testing_support::GameFixture {
 protected:
  void TearDown() override;

  // Loads the hand scene and lets the bot play it.
  void StartBot();
  void StopBot();
  // Steps (the bot playing, if it runs) until `cond` holds; the game time it first held, -1 after `limit` s.
  double StepUntil(const std::function<bool()>& cond, double limit = 120);

  game::HandWorkScript& Hand() { return *game::HandWorkScript::instance; }
  // An object of the scene by name, active or not (fails the test when absent).
  eng::SceneObject& Any(const std::string& name);
  bool Has(const std::string& name, bool trigger);  // the object carries a box trigger / a drag behaviour
  bool HasTrigger(const std::string& name) { return Has(name, true); }
  bool Draggable(const std::string& name) { return Has(name, false); }
  bool ButtonEnabled(const std::string& name);
  float Alpha(const std::string& name);
  // Where a finger must be for `tool`'s contact child to sit on `target`'s centre (canvas px).
  eng::Vec2 FingerFor(const std::string& tool, const std::string& contact, const std::string& target);
  std::string FirstError() const;

  std::unique_ptr<game::Autoplay> bot;

 private:
  std::map<std::string, eng::Ref<eng::SceneObject>> found_;
};

}  // namespace hand_test
