// The shared tween sequence: rows run in order on the named targets, each
// then-action runs on arrival before the next row, the done step runs last,
// and a long frame carries its leftover time across rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/TweenSequence.h"

namespace {

struct Level : eng::Behaviour {
  const char* KindName() const override { return "Level"; }
  eng::List<eng::SceneObject> tools{"tools"};
  std::vector<std::string> calls;
  void Arrived(eng::SceneObject& target) {
    calls.push_back("then " + target.name + " " + std::to_string(eng::W().clock().time()));
  }
  void Done() { calls.push_back("done"); }
};

using Row = game::TweenRow<Level>;
using eng::TweenKind;

constexpr Row kRows[] = {
    {0, TweenKind::AnchoredPosition, {100, 0, 0}, 1, eng::Ease::Linear, &Level::Arrived},
    {1, TweenKind::AnchoredPosition, {0, 50, 0}, 1},
    {0, TweenKind::AnchoredPosition, {300, 0, 0}, 1},
};

struct Sequence : ::testing::Test {
  eng::World world;
  Level* level = nullptr;
  eng::SceneObject* a = nullptr;
  eng::SceneObject* b = nullptr;
  void SetUp() override {
    a = &world.Create("A");
    b = &world.Create("B");
    level = &world.Add<Level>(world.Create("Level"));
    level->tools.push_back(a);
    level->tools.push_back(b);
    game::RunTweenSequence<Level>(*level, level->tools, kRows, &Level::Done);
  }
};

TEST_F(Sequence, RowsRunInOrderWithThenActionsOnArrival) {
  struct Check {
    double at;
    float ax, by;
    size_t calls;
  };
  // At 0.5 s the first row is halfway; at 1.5 s the second; at 2.5 s the third.
  const Check checks[] = {{0.5, 50, 0, 0}, {1.5, 100, 25, 1}, {2.5, 200, 50, 1}, {3.1, 300, 50, 2}};
  for (const Check& c : checks) {
    while (world.clock().time() + 1e-9 < c.at) world.Tick(1.0 / 60.0);
    SCOPED_TRACE(c.at);
    EXPECT_NEAR(a->localPosition.x, c.ax, 2);
    EXPECT_NEAR(b->localPosition.y, c.by, 1);
    EXPECT_EQ(level->calls.size(), c.calls);
  }
  EXPECT_EQ(level->calls.front().rfind("then A 1", 0), 0u) << level->calls.front();
  EXPECT_EQ(level->calls.back(), "done");
}

TEST_F(Sequence, ALongFrameCrossesTwoRowsAndKeepsItsLeftoverTime) {
  world.Tick(0.5);
  world.Tick(2.0);  // to 2.5 s: the first two rows end inside this frame
  EXPECT_FLOAT_EQ(b->localPosition.y, 50);
  EXPECT_NEAR(a->localPosition.x, 200, 1e-3);  // the third row is half done, not just begun
  ASSERT_EQ(level->calls.size(), 1u);
  world.Tick(1.0);
  EXPECT_FLOAT_EQ(a->localPosition.x, 300);
  EXPECT_EQ(level->calls.back(), "done");
}

}  // namespace
