#pragma once
// A headless game for tests: a fresh world with every scene registered, a fixed
// dt, log and sound capture, and gestures made of real pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  // Starts a scene as the game would (built, woken; Start runs on the first frame).
  void Load(const std::string& scene);
  void Step(int frames = 1);
  // Runs until game time reaches t (seconds since the world began).
  void RunUntil(double t);
  void RunFor(double seconds);
  double Now() const { return world->clock().time(); }

  eng::SceneObject& Obj(const std::string& name) const;  // fails the test when absent
  eng::SceneObject* Find(const std::string& name) const;

  // Gestures, as a finger makes them (window pixels derive from canvas positions).
  eng::Vec2 CanvasOf(const eng::SceneObject& obj) const;  // the object's centre in canvas px
  void PressAt(eng::Vec2 canvas);
  void MoveTo(eng::Vec2 canvas);
  void ReleaseAt(eng::Vec2 canvas);
  void Tap(const eng::SceneObject& obj);   // press and release on its centre, one frame each
  void TapAt(eng::Vec2 canvas);
  // Press on `from`, move in `steps` frames to `to`, release.
  void DragTo(eng::Vec2 from, eng::Vec2 to, int steps = 20);

  // Captured diagnostics.
  int CountLog(const std::string& text) const;
  int ErrorCount() const;
  std::vector<std::string> Errors() const;
  // Times of the one-shots of a clip in the sound capture.
  std::vector<double> OneShots(const std::string& clip) const;
  int CountSound(const std::string& action, const std::string& clip) const;

  std::unique_ptr<eng::World> world;
  std::unique_ptr<game::Game> game;
  game::GameConfig config;
};

}  // namespace testing_support
