// Delayed steps and tweens on scaled game time: exact chains, start values read
// when a tween starts, targets that vanish, delays and eases.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace {

// The tests advance a World by hand in frames of 1/60 s and look at what delayed steps and tweens
// did by a given game time. Work is started first, then RunUntil ticks the world, and the checks
// follow. Results that fall on a frame are allowed about a frame of error, while event times and
// end values must be exact.
constexpr double kDt = 1.0 / 60.0;

struct Stepper : eng::Behaviour {
  const char* KindName() const override { return "Stepper"; }
  std::vector<double> marks;
  // Waits 1 s and then 1.5 s, so the marks should be near 1.0 and 2.5. It writes to its own
  // Stepper after each wait, so it must not resume once that object is gone.
  eng::Step Chain() {
    co_await eng::Seconds(1);
    marks.push_back(eng::W().clock().time());
    co_await eng::Seconds(1.5);
    marks.push_back(eng::W().clock().time());
  }
};

// Runs whole frames, so the clock may end up to a frame past t. The 1e-9 keeps rounding in the
// summed frames from adding one more. Game time must be moving: at time scale 0 this loop would
// not end.
void RunUntil(eng::World& w, double t) {
  while (w.clock().time() + 1e-9 < t) w.Tick(kDt);
}

TEST(TimelineTest, DelayedStepsWakeInTheFrameTheirTimeIsReached) {
  eng::World world;
  eng::SceneObject& obj = world.Create("Obj");
  auto& s = world.Add<Stepper>(obj);
  world.StartStep(s, s.Chain());
  RunUntil(world, 3);
  ASSERT_EQ(s.marks.size(), 2u);
  EXPECT_NEAR(s.marks[0], 1.0, kDt + 1e-9);
  EXPECT_NEAR(s.marks[1], 2.5, kDt + 1e-9);
}

TEST(TimelineTest, StepEndsWithItsOwner) {
  eng::World world;
  eng::SceneObject& obj = world.Create("Obj");
  auto& s = world.Add<Stepper>(obj);
  world.StartStep(s, s.Chain());
  // One frame is far less than the first delay, so the owner goes while the step is waiting.
  world.Tick(kDt);
  world.Destroy(obj);
  RunUntil(world, 3);  // would touch freed memory if the step outlived its owner
  EXPECT_EQ(world.scheduler().Pending(), 0u);
}

TEST(TimelineTest, TweenChainKeepsExactTimeAcrossCompletions) {
  eng::World world;
  eng::SceneObject& obj = world.Create("Obj");
  double firstDone = -1, secondDone = -1;
  // The second tween starts from where the first left the object, at the
  // moment the first ended, so the chain ends at exactly 0.5 + 0.7 s.
  eng::Tween(obj, eng::TweenKind::AnchoredPosition, {100, 0}, 0.5, eng::Ease::Linear, 0, [&] {
    firstDone = world.clock().eventTime();
    eng::Tween(obj, eng::TweenKind::AnchoredPosition, {100, 70}, 0.7, eng::Ease::Linear, 0,
               [&] { secondDone = world.clock().eventTime(); });
  });
  RunUntil(world, 0.85);
  // Halfway through the second tween: 70 * 0.35 / 0.7 = 35. One frame moves about 1.7, which the
  // tolerance of 2 covers.
  EXPECT_NEAR(obj.localPosition.y, 70 * (0.85 - 0.5) / 0.7, 2.0);
  RunUntil(world, 1.3);
  EXPECT_NEAR(firstDone, 0.5, 1e-9);
  EXPECT_NEAR(secondDone, 1.2, 1e-9);
  EXPECT_FLOAT_EQ(obj.localPosition.x, 100);
  EXPECT_FLOAT_EQ(obj.localPosition.y, 70);
}

TEST(TimelineTest, StartValueIsReadWhenTheDelayEnds) {
  eng::World world;
  eng::SceneObject& obj = world.Create("Obj");
  eng::Tween(obj, eng::TweenKind::Scale, {2, 2, 1}, 1, eng::Ease::Linear, 1);
  RunUntil(world, 0.5);
  // Set during the delay, so the tween must run from 0 to 2 and pass 1.0 at 1.5 s, half a second
  // into its run.
  obj.localScale = {0, 0, 1};  // moved by someone else before the tween starts
  RunUntil(world, 1.5);
  EXPECT_NEAR(obj.localScale.x, 1.0, 0.05);
  RunUntil(world, 2.1);
  EXPECT_FLOAT_EQ(obj.localScale.x, 2);
}

TEST(TimelineTest, TweenOfAGoneTargetIsDroppedSilently) {
  eng::World world;
  eng::SceneObject& obj = world.Create("Obj");
  bool done = false;
  eng::Tween(obj, eng::TweenKind::Rotation, {0, 0, 90}, 1, eng::Ease::Linear, 0, [&] { done = true; });
  world.Tick(kDt);
  world.Destroy(obj);
  RunUntil(world, 2);
  EXPECT_FALSE(done);
  EXPECT_EQ(world.tweens().Active(), 0u);
}

TEST(TimelineTest, FadeAndFillNeedAnImageAndEaseShapesTheCurve) {
  eng::World world;
  eng::SceneObject& bare = world.Create("Bare");
  // The missing Image is reported when the tween is made, not when it first runs.
  EXPECT_THROW(eng::Tween(bare, eng::TweenKind::Fade, {0, 0}, 1), eng::MissingObject);
  eng::SceneObject& obj = world.Create("Obj");
  auto& img = world.Add<eng::Image>(obj);
  img.SetFillAmount(0);
  eng::Tween(obj, eng::TweenKind::Fill, {1, 0}, 1, eng::Ease::OutBack);
  // A linear fill would be at 0.6 here.
  RunUntil(world, 0.6);
  EXPECT_GT(img.fillAmount(), 0.9f) << "out-back runs ahead of linear";
  eng::SceneObject& mover = world.Create("Mover");
  eng::Tween(mover, eng::TweenKind::AnchoredPosition, {100, 0}, 1, eng::Ease::OutBack);
  // The mover's tween began at about 0.6 s and lasts 1 s, so it is over by 1.7.
  RunUntil(world, 1.7);
  EXPECT_FLOAT_EQ(mover.localPosition.x, 100) << "and still ends exactly on its end value";
}

TEST(TimelineTest, TimeScaleStopsGameTimeButNotRealTime) {
  eng::World world;
  world.clock().SetTimeScale(0);
  // Ticks are counted here because RunUntil waits for game time, which stands still. Sixty frames
  // of 1/60 s make the one real second.
  for (int i = 0; i < 60; ++i) world.Tick(kDt);
  EXPECT_DOUBLE_EQ(world.clock().time(), 0);
  EXPECT_NEAR(world.clock().realTime(), 1.0, 1e-9);
}

}  // namespace
