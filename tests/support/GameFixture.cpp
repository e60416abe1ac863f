/*
 * Gives each test its own world and game and drives them in frames of kDt. A gesture queues a
 * pointer event in screen pixels and then steps one frame so that the world can handle it. Log
 * entries are captured in one place shared by all tests, while sounds are captured by the world
 * itself, so only the log needs clearing between tests.
 */
#include "support/GameFixture.h"

#include "engine/ui/PointerTargets.h"
#include "engine/ui/Screen.h"

namespace testing_support {

void GameFixture::SetUp() {
  eng::Log::SetStderr(false);
  eng::Log::SetCapture(true);
  eng::Log::ClearCapture();
  world = std::make_unique<eng::World>();
  world->audio().SetCapture(true);
  config.headless = true;
  config.adsDemo = false;
  game = std::make_unique<game::Game>(*world, config);
}

void GameFixture::TearDown() {
  // The game is built on the world and must go first. Capture stays on until both are gone, which
  // keeps their last log lines off stderr.
  game.reset();
  world.reset();
  eng::Log::SetCapture(false);
  eng::Log::ClearCapture();
  eng::Log::SetStderr(true);
}

void GameFixture::Load(const std::string& scene) {
  // A failed ASSERT leaves only this function; the calling test runs on without the scene.
  ASSERT_TRUE(world->scenes().Has(scene)) << scene;
  world->LoadSceneNow(scene);
}

void GameFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Tick(kDt);
}

// Ends on the first frame at or past t, so it may overshoot by almost a frame; a t already reached
// runs none. The 1e-9 absorbs rounding: sixty steps of 1/60 may sum to just under 1, which would
// otherwise cost an extra frame.
void GameFixture::RunUntil(double t) {
  while (world->clock().time() + 1e-9 < t) world->Tick(kDt);
}

void GameFixture::RunFor(double seconds) { RunUntil(Now() + seconds); }

eng::SceneObject* GameFixture::Find(const std::string& name) const { return world->FindByName(name); }

eng::SceneObject& GameFixture::Obj(const std::string& name) const {
  eng::SceneObject* o = Find(name);
  if (!o) throw std::runtime_error("test needs an object named " + name);
  return *o;
}

eng::Vec2 GameFixture::CanvasOf(const eng::SceneObject& obj) const { return eng::CanvasCentre(obj); }

void GameFixture::PressAt(eng::Vec2 canvas) {
  world->QueuePointer({eng::PointerAction::Down, world->screen().ToScreen(canvas)});
  Step();
}
void GameFixture::MoveTo(eng::Vec2 canvas) {
  world->QueuePointer({eng::PointerAction::Move, world->screen().ToScreen(canvas)});
  Step();
}
void GameFixture::ReleaseAt(eng::Vec2 canvas) {
  world->QueuePointer({eng::PointerAction::Up, world->screen().ToScreen(canvas)});
  Step();
}
void GameFixture::TapAt(eng::Vec2 canvas) {
  PressAt(canvas);
  ReleaseAt(canvas);
}
void GameFixture::Tap(const eng::SceneObject& obj) { TapAt(CanvasOf(obj)); }

void GameFixture::DragTo(eng::Vec2 from, eng::Vec2 to, int steps) {
  PressAt(from);
  // The last move lands exactly on `to`, so the release adds no movement. From x = 0 to 100 in 4
  // steps the moves are at 25, 50, 75 and 100, and the drag takes 6 frames.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  ReleaseAt(to);
}

int GameFixture::CountLog(const std::string& text) const {
  int n = 0;
  // Counts entries equal to the whole text, not those that merely contain it.
  for (const auto& e : eng::Log::Captured()) n += e.text == text ? 1 : 0;
  return n;
}

int GameFixture::ErrorCount() const {
  int n = 0;
  for (const auto& e : eng::Log::Captured()) n += e.level == eng::LogLevel::Error ? 1 : 0;
  return n;
}

std::vector<std::string> GameFixture::Errors() const {
  std::vector<std::string> out;
  for (const auto& e : eng::Log::Captured())
    if (e.level == eng::LogLevel::Error) out.push_back(e.text);
  return out;
}

std::vector<double> GameFixture::OneShots(const std::string& clip) const {
  std::vector<double> out;
  for (const auto& e : world->audio().Captured())
    if (e.action == "oneshot" && e.clip == clip) out.push_back(e.gameTime);
  return out;
}

int GameFixture::CountSound(const std::string& action, const std::string& clip) const {
  int n = 0;
  for (const auto& e : world->audio().Captured()) n += (e.action == action && e.clip == clip) ? 1 : 0;
  return n;
}

}  // namespace testing_support
