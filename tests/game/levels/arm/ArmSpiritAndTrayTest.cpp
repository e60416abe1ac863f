// Tools 0 and 1: the spirit bottle's button, the picker taking the cotton,
// the dipping, the wiping and the tray going away.
#include <gtest/gtest.h>

#include "ArmPlay.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"

namespace arm_test {
namespace {

using SpiritAndTrayTest = ArmPlay;

// Measures from the tap on the bottle: the cap and the log entry come at once, the next tool a
// second later. The checks either side of that second stop in the last frame before it and the
// first frame after it.
TEST_F(SpiritAndTrayTest, ButtonOneOpensOneSecondAfterTheSpiritButton) {
  PlayIntro();
  TapButton("ToolBtn0");
  TapButton("SprintBtn");
  const double press = Now();
  EXPECT_EQ(CountLog("A"), 1);
  EXPECT_TRUE(Obj("Cap").Need<eng::Animator>().enabled()) << "the cap comes off";
  EXPECT_FALSE(Obj("HandIndication1").activeSelf());
  RunUntil(press + 1 - kJustBefore);
  EXPECT_FALSE(ButtonEnabled("ToolBtn1"));
  EXPECT_FALSE(Obj("SelectionIndication").activeSelf());
  // Tap goes straight to the object; TapButton would wait for a button that is not going to be
  // clickable again.
  Tap(Obj("SprintBtn"));  // the bottle's button works once
  EXPECT_EQ(CountLog("A"), 1);
  RunUntil(press + 1 + kJustAfter);
  EXPECT_TRUE(ButtonEnabled("ToolBtn1"));
  EXPECT_TRUE(Obj("SelectionIndication").activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// Follows the tray from its arrival to the first pick-up. The slide ends at 0.5 s and shows the
// hint, the scroll ends at 1 s and raises the plate's sorting order, and the bottle gets its area
// once the cotton has been taken.
TEST_F(SpiritAndTrayTest, TakingTheCottonOpensTheBottle) {
  PlayThrough(Stage::Spirit);
  TapButton("ToolBtn1");
  const double press = Now();
  RunUntil(press + 0.5 + kJustAfter);
  EXPECT_TRUE(Obj("DragHint0").activeSelf()) << "as soon as the tray is in";
  // Read before the scroll ends, so that the change to 11 half a second later is seen to belong to
  // the scroll's end.
  EXPECT_EQ(Obj("TrayPlate").Need<eng::Canvas>().sortingOrder, 0);
  RunUntil(press + 1 + kJustAfter);
  EXPECT_EQ(Obj("TrayPlate").Need<eng::Canvas>().sortingOrder, 11);
  EXPECT_EQ(CountLog("orderLayer"), 1);
  EXPECT_FALSE(HasArea("SpiritBottle")) << "the bottle takes the picker only with cotton";
  DragUntilReacted("Picker", "CollisionObj", "Cotton");
  EXPECT_FALSE(Obj("Cotton").activeSelf());
  EXPECT_TRUE(Obj("CollisionObj").Need<eng::Image>().enabled()) << "the cotton is on the picker";
  ASSERT_TRUE(HasArea("SpiritBottle"));
  EXPECT_EQ(Obj("SpiritBottle").Need<eng::BoxTrigger>().size, eng::Vec2(200, 200));
  EXPECT_TRUE(Obj("DragHint1").activeSelf());
  // DragUntilReacted has already lifted the finger, so the picker must be back at its tray
  // position without further steps.
  EXPECT_EQ(Obj("Picker").anchoredPosition(), eng::Vec2(-78, -22)) << "let go, it goes back to the tray";
}

// 6 s in all; the soaked cotton from the bottom of the first descent (2 s);
// the bottle leaves only once the picker stands at (78, -22) (5.5 s).
TEST_F(SpiritAndTrayTest, TheDippingTakesSixSeconds) {
  PlayThrough(Stage::Spirit);
  TapButton("ToolBtn1");
  // Waits for the scroll to end, as the tray's arrival actions come then and the cotton cannot be
  // relied on earlier.
  ASSERT_GE(StepUntil([&] { return Obj("ToolsContent").anchoredPosition().y == 418; }), 0);
  DragUntilReacted("Picker", "CollisionObj", "Cotton");
  // The moment the cotton touches the bottle is time zero for the rest of this test.
  const double dip = DragUntilReacted("Picker", "CollisionObj", "SpiritBottle");
  ASSERT_GE(dip, 0);
  EXPECT_FALSE(HasArea("SpiritBottle"));
  EXPECT_FALSE(Obj("DragHint1").activeSelf());
  auto& drops = Obj("Dropsparticle").Need<eng::ParticleEffect>();

  RunUntil(dip + 1 + kJustAfter);
  EXPECT_EQ(Obj("Picker").Need<eng::Canvas>().sortingOrder, 14);
  RunUntil(dip + 2 - kJustBefore);
  // Sprite and drops are read in the last frame before 2 s and the first one after it, which pins
  // the soaking to that moment rather than to some time during the descent.
  EXPECT_EQ(SpriteOf("CollisionObj"), "cotton_ball");
  EXPECT_FALSE(drops.emitting());
  RunUntil(dip + 2 + kJustAfter);
  EXPECT_EQ(SpriteOf("CollisionObj"), "cotton_soaked");
  EXPECT_TRUE(drops.emitting());
  EXPECT_FALSE(Draggable("Picker")) << "no dragging during the dipping";

  RunUntil(dip + 5.5 - kJustBefore);
  // The bottle must still stand exactly at its place here, while two frames later any other
  // position will do, since its slide has only just begun.
  EXPECT_EQ(Obj("SpiritBottle").anchoredPosition(), eng::Vec2(-345, -365));
  RunUntil(dip + 5.5 + kJustAfter);
  EXPECT_EQ(Obj("Picker").anchoredPosition(), eng::Vec2(78, -22));
  EXPECT_NE(Obj("SpiritBottle").anchoredPosition(), eng::Vec2(-345, -365)) << "the bottle follows the picker";

  RunUntil(dip + 6 - kJustBefore);
  EXPECT_FALSE(Draggable("Picker"));
  // The scratches stay without areas until the dipping ends, so the picker cannot start wiping
  // while it is being moved by the animation.
  EXPECT_FALSE(HasArea("RedScratch1"));
  EXPECT_FALSE(Obj("DragHint2").activeSelf());
  RunUntil(dip + 6 + kJustAfter);
  EXPECT_EQ(Obj("SpiritBottle").anchoredPosition(), eng::Vec2(-1660, -265));
  EXPECT_TRUE(Draggable("Picker"));
  EXPECT_FALSE(drops.emitting());
  EXPECT_TRUE(Obj("DragHint2").activeSelf());
  for (int i = 1; i <= 3; ++i) {
    const std::string scratch = "RedScratch" + std::to_string(i);
    ASSERT_TRUE(HasArea(scratch)) << scratch;
    EXPECT_EQ(Obj(scratch).Need<eng::BoxTrigger>().size, eng::Vec2(200, 200));
  }
  // Let go away from everything, the picker jumps back to where the dipping left it.
  RunFor(0.6);
  // The drop point is away from the scratches. The picker must return to (78, -22) and not to
  // (-78, -22), its place in the tray: the dipping has given it a new home position.
  DragTo(CanvasOf(Obj("Picker")), {300, -420});
  EXPECT_EQ(Obj("Picker").anchoredPosition(), eng::Vec2(78, -22));
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// About 4.5 s of contact per scratch; the cotton reddens and fades a little.
TEST_F(SpiritAndTrayTest, WipingARedScratch) {
  PlayThrough(Stage::Spirit);
  TapButton("ToolBtn1");
  ASSERT_GE(StepUntil([&] { return Obj("ToolsContent").anchoredPosition().y == 418; }), 0);
  DragUntilReacted("Picker", "CollisionObj", "Cotton");
  DragUntilReacted("Picker", "CollisionObj", "SpiritBottle");
  // Draggable alone is not enough: the picker may still be gliding, and the drag's geometry is
  // taken from where it stands at the press.
  ASSERT_GE(StepUntil([&] { return Draggable("Picker") && world->tweens().CountOn(Obj("Picker")) == 0; }), 0);
  // One quick move puts the cotton on the scratch: contact from the next physics step on.
  const double start = Now() + 2 * kFrame;
  // With moves = 1 the finger jumps to the goal in one go. With the default twenty, contact could
  // begin partway along the path and the start time would be unknown.
  const double wiped = DragOnto("Picker", "CollisionObj", "RedScratch1", [&] { return !HasArea("RedScratch1"); }, 10, 1);
  ASSERT_GE(wiped, 0);
  EXPECT_NEAR(wiped - start, 4.5, 0.05);
  EXPECT_LE(Obj("RedScratch1").Need<eng::Image>().alpha(), 0.1f);
  EXPECT_NEAR(Obj("RedCotton").Need<eng::Image>().alpha(), 0.45, 0.02);
  // The cotton loses a tenth of what the red layer gains: 0.045 against 0.45 for one scratch.
  EXPECT_NEAR(Obj("CollisionObj").Need<eng::Image>().alpha(), 1 - 0.045, 0.003);
  // Two scratches remain in the list, so the wiped one has been taken out.
  EXPECT_EQ(Arm().RedScratchobj.Count(), 2);
  EXPECT_GE(CountSound("play", "CottonRubingSound"), 1);
  EXPECT_FALSE(game::Sound().AuioSource2->isPlaying()) << "lifting the cotton stops the loop";
}

// Checks the order of the exit, counted from the reaction of the third scratch: the completion
// sound at 1 s, the picker home and the tray starting to leave at 1.5 s, the tray gone and tool 2
// open at 2.5 s.
TEST_F(SpiritAndTrayTest, TheTrayLeavesOnlyAfterThePickerIsBack) {
  PlayThrough(Stage::Spirit);
  TapButton("ToolBtn1");
  ASSERT_GE(StepUntil([&] { return Obj("ToolsContent").anchoredPosition().y == 418; }), 0);
  DragUntilReacted("Picker", "CollisionObj", "Cotton");
  DragUntilReacted("Picker", "CollisionObj", "SpiritBottle");
  double last = -1;
  for (int i = 1; i <= 3; ++i) {
    ASSERT_GE(StepUntil([&] { return Draggable("Picker") && world->tweens().CountOn(Obj("Picker")) == 0; }), 0);
    // Overwritten in each round, so after the loop it holds the time of the third scratch, the one
    // that ends the task.
    last = DragUntilReacted("Picker", "CollisionObj", "RedScratch" + std::to_string(i));
  }
  ASSERT_GE(last, 0);
  EXPECT_EQ(CountLog("AS"), 1);
  EXPECT_FALSE(Draggable("Picker"));
  RunUntil(last + 1 - kJustBefore);
  // Nothing earlier in the scene plays this clip, so the list can be checked for being empty here
  // and for a single entry two frames later.
  EXPECT_TRUE(OneShots("TaskCompleteSound").empty());
  RunUntil(last + 1 + kJustAfter);
  EXPECT_EQ(OneShots("TaskCompleteSound").size(), 1u);
  RunUntil(last + 1.5 - kJustBefore);
  // The picker rides back for half a second after the sound; a tray leaving sooner would have
  // moved off this position by now.
  EXPECT_EQ(Obj("Tray").anchoredPosition(), eng::Vec2(660, -365)) << "the tray waits for the picker";
  RunUntil(last + 1.5 + kJustAfter);
  EXPECT_EQ(Obj("Picker").anchoredPosition(), eng::Vec2(-78, -22));
  EXPECT_NE(Obj("Tray").anchoredPosition(), eng::Vec2(660, -365));
  RunUntil(last + 2.5 - kJustBefore);
  EXPECT_FALSE(ButtonEnabled("ToolBtn2"));
  RunUntil(last + 2.5 + kJustAfter);
  EXPECT_EQ(Obj("Tray").anchoredPosition(), eng::Vec2(1660, -265));
  EXPECT_TRUE(ButtonEnabled("ToolBtn2"));
  EXPECT_TRUE(Obj("SelectionIndication").activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace arm_test
