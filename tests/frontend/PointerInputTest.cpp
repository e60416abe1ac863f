// Mouse and touch become pointer input: the left button, or the first finger only.
#include <gtest/gtest.h>

#include "frontend/PointerInput.h"

namespace {

// Hand-made SDL events go through a pointer mapper, and the tests check which ones it accepts and
// what action and window position come out. Mouse events carry window pixels, while finger events
// carry fractions of the window that the mapper multiplies by the size passed in. The mapper
// remembers the finger it follows between calls, so the order of events within a test matters.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// x and y run from 0 to 1 across the window, as SDL reports touches.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(PointerMapper, TheLeftMouseButtonPressesMovesAndReleases) {
  fe::PointerMapper m;
  eng::PointerInput in;
  ASSERT_TRUE(m.Map(Mouse(SDL_MOUSEBUTTONDOWN, 617, 355), 1280, 720, in));
  EXPECT_EQ(in.action, eng::PointerAction::Down);
  EXPECT_EQ(in.screen, (eng::Vec2{617, 355}));
  ASSERT_TRUE(m.Map(Mouse(SDL_MOUSEMOTION, 620, 360), 1280, 720, in));
  EXPECT_EQ(in.action, eng::PointerAction::Move);
  ASSERT_TRUE(m.Map(Mouse(SDL_MOUSEBUTTONUP, 620, 360), 1280, 720, in));
  EXPECT_EQ(in.action, eng::PointerAction::Up);
  EXPECT_FALSE(m.Map(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 1280, 720, in));
  // What SDL makes up from a finger is left to the finger's own events.
  EXPECT_FALSE(m.Map(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 1280, 720, in));
}

TEST(PointerMapper, OnlyTheFirstFingerCounts) {
  fe::PointerMapper m;
  eng::PointerInput in;
  // Finger 7 is now the one followed. Its position is 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  ASSERT_TRUE(m.Map(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), 1280, 720, in));
  EXPECT_EQ(in.action, eng::PointerAction::Down);
  EXPECT_EQ(in.screen, (eng::Vec2{640, 180}));
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), 1280, 720, in));
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), 1280, 720, in));
  // Lifting finger 8 must not end the press that finger 7 still holds, which the next move proves.
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), 1280, 720, in));
  ASSERT_TRUE(m.Map(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), 1280, 720, in));
  EXPECT_EQ(in.screen, (eng::Vec2{960, 360}));
  ASSERT_TRUE(m.Map(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f), 1280, 720, in));
  EXPECT_EQ(in.action, eng::PointerAction::Up);
  // Once it is up, the next finger down is the first again.
  EXPECT_TRUE(m.Map(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), 1280, 720, in));
}

}  // namespace
