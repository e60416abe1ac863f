// Frames are drawn only when the screen would change: a still world is not
// drawn again, a moved picture redraws where it was and where it is, a text
// or particles redraw the whole, and changes too small to see wait for the
// calmer rate of a screen left alone.
#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ScreenChange.h"

namespace {

class ScreenChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneObject& root = eng::MakeRootCanvas(world);
    box = &world.Create("Box", &root);
    box->size = {192, 108};  // 128 x 72 window px at 1280x720
    world.Add<eng::Image>(*box).sprite = eng::Sprite("fe_change_box");
    label = &world.Create("Label", &root);
    label->SetAnchoredPosition({0, 400});
    label->size = {600, 100};
    world.Add<eng::Text>(*label).SetUtf8("Hello");
  }
  // One frame later, touched by the player.
  bool Frame() {
    t += 1.0 / 60;
    change.NoteInput(t);
    return change.NeedsDraw(world, screen, t);
  }
  eng::World world;
  eng::SceneObject* box = nullptr;
  eng::SceneObject* label = nullptr;
  eng::Screen screen{1280, 720};
  fe::ScreenChange change;
  double t = 0;
};

TEST_F(ScreenChangeTest, AStillScreenIsDrawnOnceAndAMovedPictureRedrawsItsTwoPlaces) {
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(change.whole());
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());
  box->SetAnchoredPosition({150, 0});  // 100 window px to the right
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(change.whole());
  const std::array<int, 4> d = change.dirty();
  // Where it was (576..704 x 324..396) and where it is (676..804), with a small margin.
  EXPECT_LE(d[0], 576);
  EXPECT_GE(d[0], 570);
  EXPECT_GE(d[2], 804);
  EXPECT_LE(d[2], 810);
  EXPECT_LE(d[1], 324);
  EXPECT_GE(d[3], 396);
  EXPECT_FALSE(Frame());
  change.Force();
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(change.whole());
}

TEST_F(ScreenChangeTest, TextsAndParticlesRedrawTheWholeScreenAndOffScreenMovesNothing) {
  Frame();
  label->Need<eng::Text>().SetUtf8("Hello!");
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(change.whole());
  box->SetAnchoredPosition({5000, 0});  // from the middle to far off screen: only where it was
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(change.whole());
  box->SetAnchoredPosition({6000, 0});  // off screen to off screen: nothing to draw
  EXPECT_FALSE(Frame());
  auto& fx = world.Add<eng::ParticleEffect>(*label);
  fx.burst = 5;
  fx.lifetime = 5;
  fx.Play();
  fx.Advance(0.01f);
  ASSERT_GT(fx.alive(), 0);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(change.whole());
  EXPECT_TRUE(Frame());  // live particles move every frame
}

TEST_F(ScreenChangeTest, LeftAloneASmallMotionIsDrawnAtACalmerRate) {
  change.NeedsDraw(world, screen, 0);
  // A breathing picture: 0.1 window px a frame, half a second long, nobody touching.
  int drawn = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    box->SetAnchoredPosition({static_cast<float>(frame) * 0.15f, 0});
    drawn += change.NeedsDraw(world, screen, frame / 60.0) ? 1 : 0;
  }
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 5);  // at most 8 a second
}

}  // namespace
