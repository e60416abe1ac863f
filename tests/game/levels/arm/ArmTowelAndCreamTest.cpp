// Tools 4 and 5: cooling the skin scratches one at a time, laying the six
// creams by the number of markers left, and rubbing them in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ArmPlay.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"
#include "game/core/RubbingRelay.h"

namespace arm_test {
namespace {

using TowelAndCreamTest = ArmPlay;

// How far the tube glides in one frame between two points (0.5 s glides).
float OneFrameOf(eng::Vec2 a, eng::Vec2 b) {
  // At an even speed, one frame covers kFrame / 0.5, about a thirtieth of the way. From (-303,
  // 124) to (-249, 264) is about 150 px, which allows 5 px; the extra 0.001 absorbs rounding.
  const eng::Vec2 d = b - a;
  return static_cast<float>(std::hypot(d.x, d.y) * kFrame / 0.5) + 1e-3f;
}

// Compares the axes separately, so a failure tells which coordinate is off and carries the
// caller's label.
void ExpectNear(eng::Vec2 got, eng::Vec2 want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

// Cools the three scratches in turn and checks that finishing one opens the next. Afterwards the
// log shows which branch ran each time, and the time of the last scratch is the base for the
// towel's exit.
TEST_F(TowelAndCreamTest, ScratchesCoolOneAtATime) {
  PlayThrough(Stage::Stitching);
  TapButton("ToolBtn4");
  ASSERT_GE(StepUntil([&] { return Draggable("ColdTowel"); }), 0);
  // World positions of the particle burst, one for each scratch in playing order.
  const eng::Vec3 expectedBurst[] = {{1.02f, 0.69f, 0}, {2.22f, -0.60f, 0}, {3.43f, 0.65f, 0}};
  double last = -1;
  for (int i = 1; i <= 3; ++i) {
    const std::string scratch = "SkinScratch" + std::to_string(i);
    ASSERT_GE(StepUntil([&] { return HasArea(scratch) && Draggable("ColdTowel"); }), 0) << scratch;
    const double start = Now() + 2 * kFrame;
    // A single move makes the contact begin at a known moment, so that the 1.8 s can be measured.
    // The condition also watches the towel, since the last scratch takes its drag behaviour away.
    last = DragOnto("ColdTowel", "CollisionObj2", scratch, [&] { return !HasArea(scratch) || !Draggable("ColdTowel"); }, 10, 1);
    ASSERT_GE(last, 0) << scratch;
    EXPECT_NEAR(last - start, 1.8, 0.05) << scratch;
    EXPECT_FALSE(Obj("TowelHint" + std::to_string(i)).activeSelf()) << "its hint went with the first touch";
    const eng::Vec3 burst = Obj("Taskparticle").worldPosition();
    EXPECT_NEAR(burst.x, expectedBurst[i - 1].x, 1e-4) << scratch;
    EXPECT_NEAR(burst.y, expectedBurst[i - 1].y, 1e-4) << scratch;
    if (i < 3) {
      EXPECT_TRUE(Obj("TowelHint" + std::to_string(i + 1)).activeSelf());
      // The next scratch must be open in the same frame in which this one closes; no step lies
      // between the two checks.
      EXPECT_TRUE(HasArea("SkinScratch" + std::to_string(i + 1)));
    }
  }
  EXPECT_EQ(CountLog("AAA"), 3);
  // Each "AAA" is followed by the count before that scratch's removal.
  std::vector<std::string> counts;
  const auto& log = eng::Log::Captured();
  // Written as i + 1 < size so that reading the following entry stays in bounds; size - 1 would
  // wrap around on an empty log.
  for (size_t i = 0; i + 1 < log.size(); ++i)
    if (log[i].text == "AAA") counts.push_back(log[i + 1].text);
  EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
  // Two scratches have a successor and take one branch, the third has none and takes the other.
  EXPECT_EQ(CountLog("Else"), 2);
  EXPECT_EQ(CountLog("IF"), 1);
  EXPECT_FALSE(Draggable("ColdTowel"));
  RunUntil(last + 1.5 - kJustBefore);
  EXPECT_FALSE(ButtonEnabled("ToolBtn5"));
  RunUntil(last + 1.5 + kJustAfter);
  EXPECT_EQ(Obj("ColdTowel").anchoredPosition(), eng::Vec2(1660, -22));
  EXPECT_TRUE(ButtonEnabled("ToolBtn5"));
  // After the last scratch the particle object is moved back from the arm to its general place.
  EXPECT_EQ(Obj("Taskparticle").worldPosition(), eng::Vec3(0, 4.5f, 0));
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// Cooling is kept as progress: lifting the towel halfway stops the sound but not what has been
// achieved, and a second visit finishes the same scratch.
TEST_F(TowelAndCreamTest, LiftingTheTowelStopsTheLoopAndKeepsTheCooling) {
  PlayThrough(Stage::Stitching);
  TapButton("ToolBtn4");
  ASSERT_GE(StepUntil([&] { return Draggable("ColdTowel"); }), 0);
  auto& loop = *game::Sound().AuioSource2;
  bool playingWhileHeld = false;
  // The condition is used as a probe: it notes whether the loop is playing and returns false, so
  // the towel stays down for the full 0.6 s and is then lifted. The -1 that DragOnto returns here
  // is expected.
  DragOnto("ColdTowel", "CollisionObj2", "SkinScratch1", [&] { playingWhileHeld = loop.isPlaying(); return false; }, 0.6, 1);
  const double lifted = Now();
  EXPECT_TRUE(playingWhileHeld);
  // The contact ends at the next physics step (0.02 s), which may fall in the frame of the release.
  const double quiet = StepUntil([&] { return !loop.isPlaying(); }, 0.2);
  ASSERT_GE(quiet, 0);
  // One physics step plus one frame, about 0.037 s, is the longest the loop may outlast the
  // release.
  EXPECT_LE(quiet - lifted, 0.02 + kFrame);
  const float cooled = Obj("SkinScratch1").Need<eng::Image>().alpha();
  EXPECT_LT(cooled, 0.8f);
  EXPECT_GT(cooled, 0.6f);
  RunFor(0.5);
  // Exact equality is meant: without contact the alpha must not change at all.
  EXPECT_EQ(Obj("SkinScratch1").Need<eng::Image>().alpha(), cooled);
  // Let go as soon as the sound is back, so that the restart is seen before the scratch is
  // finished by the next drag.
  DragOnto("ColdTowel", "CollisionObj2", "SkinScratch1", [&] { return loop.isPlaying(); }, 1, 1);
  EXPECT_GE(CountSound("play", "ColdSound"), 2) << "the loop starts again on return";
  DragUntilReacted("ColdTowel", "CollisionObj2", "SkinScratch1");
  EXPECT_EQ(Arm().SkinScratchobj.Count(), 2);
}

// Row n of the countdown (n markers left) lays cream 5 - n at its tilt point.
TEST_F(TowelAndCreamTest, EachMarkerRunsTheRowOfTheMarkersLeft) {
  // For each of the six markers this follows the tube through its one-second routine: tilt over
  // the cream until 0.5 s, then glide upright to a waiting point. Both tables are indexed by
  // cream, k = 0 being laid while six markers are left.
  PlayThrough(Stage::Towel);
  TapButton("ToolBtn5");
  const eng::Vec2 tilt[] = {{-303, 124}, {-347, -5}, {-120, -24}, {130, 55}, {510, -34}, {337, 58}};
  const eng::Vec2 wait[] = {{-249, 264}, {-266, 104}, {-35, 84}, {221, 158}, {604, 72}, {417, 90}};
  for (int k = 0; k < 6; ++k) {
    const std::string marker = "CreamMarker" + std::to_string(k + 1);
    ASSERT_GE(StepUntil([&] { return Draggable("CreamTube") && Obj(marker).activeSelf() && world->tweens().CountOn(Obj("CreamTube")) == 0; }), 0) << marker;
    const double touch = DragUntilReacted("CreamTube", "CollisionObj3", marker);
    ASSERT_GE(touch, 0);
    // The scripted movement and the finger would otherwise both be setting the tube's position.
    EXPECT_FALSE(Draggable("CreamTube")) << "the tube stops following the finger at once";
    // The marker leaves the list at the touch, not at the end of the animation: 5 are left after
    // the first and 0 after the sixth.
    EXPECT_EQ(Arm().SkinCircleIndication.Count(), 5 - k);
    EXPECT_FALSE(Obj(marker).Need<eng::Image>().enabled());
    // The tilt ends at 0.5 s; the glide to the waiting point starts from there.
    RunUntil(touch + 0.5);
    // At 0.5 s the tube may already have spent one frame on its way to the waiting point, hence a
    // tolerance of one frame's glide between the two points.
    ExpectNear(Obj("CreamTube").anchoredPosition(), tilt[k], OneFrameOf(tilt[k], wait[k]), "tilt of cream " + std::to_string(k));
    // The same allowance for the angle: turning back 20 degrees in 0.5 s is about 0.67 degrees per
    // frame.
    EXPECT_NEAR(Obj("CreamTube").localEuler.z, 20, 20 * kFrame / 0.5 + 1e-3);
    EXPECT_NEAR(LastOneShot("TubeApplySound"), touch + 0.5, kFrame);
    RunUntil(touch + 1);
    // The first five waits are at rest and checked tightly. After the sixth the tube goes straight
    // on to (1417, 90), 1000 px away, so it may be some 33 px along.
    ExpectNear(Obj("CreamTube").anchoredPosition(), wait[k], k == 5 ? OneFrameOf(wait[k], {1417, 90}) : 1e-3f, "wait after cream " + std::to_string(k));
    EXPECT_NEAR(Obj("CreamTube").localEuler.z, 0, 1e-3);
    EXPECT_EQ(Obj("CreamBlob" + std::to_string(k + 1)).localScale, eng::Vec3(1, 1, 1));
  }
  EXPECT_EQ(OneShots("TubeApplySound").size(), 6u);
}

// The row follows the count, not the marker: a fourth marker touched first lays cream 0.
TEST_F(TowelAndCreamTest, TheRowDependsOnlyOnHowManyMarkersAreLeft) {
  PlayThrough(Stage::Towel);
  // A scene whose marker list starts with the fourth marker.
  auto& markers = Arm().SkinCircleIndication;
  markers.clear();
  // The list holds pointers to the scene's own markers, so reordering it changes which one is
  // shown without touching the scene. It has to be done before tool 5 is picked, since its arrival
  // shows the first entry.
  for (int i : {4, 2, 3, 1, 5, 6}) markers.Add(&Obj("CreamMarker" + std::to_string(i)));
  TapButton("ToolBtn5");
  ASSERT_GE(StepUntil([&] { return Draggable("CreamTube"); }), 0);
  EXPECT_TRUE(Obj("CreamMarker4").activeSelf()) << "the list's first marker is shown";
  EXPECT_FALSE(Obj("CreamMarker1").activeSelf());
  const double touch = DragUntilReacted("CreamTube", "CollisionObj3", "CreamMarker4");
  ASSERT_GE(touch, 0);
  EXPECT_EQ(Arm().SkinCircleIndication.Count(), 5);
  RunUntil(touch + 1 + kJustAfter);
  // Five markers are left after the touch, which selects cream 5 - 5 = 0, although the finger was
  // on the fourth marker.
  EXPECT_EQ(Obj("CreamTube").anchoredPosition(), eng::Vec2(-249, 264)) << "row 5: cream 0's waiting point";
  EXPECT_EQ(Obj("CreamBlob1").localScale, eng::Vec3(1, 1, 1));
  // The fourth blob is still at zero width and height, so the touched marker's own cream was not
  // laid.
  EXPECT_EQ(Obj("CreamBlob4").localScale, eng::Vec3(0, 0, 1));
  EXPECT_TRUE(Arm().SkinCircleIndication[0] == &Obj("CreamMarker2")) << "then the list's next first marker";
  EXPECT_TRUE(Obj("CreamMarker2").activeSelf());
}

// After the sixth marker nothing is left to drag the tube to, so it must go off without becoming
// draggable again, even for a moment.
TEST_F(TowelAndCreamTest, TheLastCreamAttachesNoDragBehaviour) {
  PlayThrough(Stage::Towel);
  TapButton("ToolBtn5");
  for (int i = 1; i <= 5; ++i) {
    const std::string marker = "CreamMarker" + std::to_string(i);
    ASSERT_GE(StepUntil([&] { return Draggable("CreamTube") && Obj(marker).activeSelf() && world->tweens().CountOn(Obj("CreamTube")) == 0; }), 0);
    DragUntilReacted("CreamTube", "CollisionObj3", marker);
  }
  ASSERT_GE(StepUntil([&] { return Draggable("CreamTube") && world->tweens().CountOn(Obj("CreamTube")) == 0; }), 0);
  const double touch = DragUntilReacted("CreamTube", "CollisionObj3", "CreamMarker6");
  ASSERT_GE(touch, 0);
  bool everDraggable = false;
  // Looks at every frame until just past 1.5 s, when the tube has left; a check at the end alone
  // would miss a drag behaviour that was attached and removed on the way.
  while (Now() < touch + 1.5 + kFrame) {
    Step();
    everDraggable = everDraggable || Draggable("CreamTube");
  }
  EXPECT_FALSE(everDraggable);
  EXPECT_TRUE(Arm().SkinCircleIndication.empty());
  EXPECT_FALSE(Obj("CreamTube").activeSelf());
  EXPECT_EQ(Obj("CreamTube").anchoredPosition(), eng::Vec2(1417, 90));
  // The creams placed: the burst at 1 s, the layers to rub in and their hint.
  EXPECT_NEAR(LastOneShot("TaskCompleteSound"), touch + 1, kFrame);
  EXPECT_TRUE(Obj("HandIndication3").activeSelf());
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Obj("CreamSpread" + std::to_string(i)).activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

// Rubs the six layers one by one. A finished layer loses its relay, and the sixth one logs "Done",
// from which the two seconds until tool 6 are counted.
TEST_F(TowelAndCreamTest, RubbingTheCreamsInOpensTheBandages) {
  PlayThrough(Stage::Creams);
  EXPECT_FALSE(ButtonEnabled("ToolBtn6"));
  Rub("CreamSpread1", 1.2);
  EXPECT_GE(Obj("CreamSpread1").Need<eng::Image>().alpha(), 0.9f);
  EXPECT_EQ(Obj("CreamSpread1").Get<game::RubbingRelay>(), nullptr) << "a rubbed-in cream takes no more rubbing";
  EXPECT_FALSE(Obj("HandIndication3").activeSelf());
  // Remembered to show that further rubbing has no effect once the relay is gone.
  const float kept = Obj("CreamSpread1").Need<eng::Image>().alpha();
  Rub("CreamSpread1", 0.5);
  EXPECT_EQ(Obj("CreamSpread1").Need<eng::Image>().alpha(), kept);
  for (int i = 2; i <= 5; ++i) Rub("CreamSpread" + std::to_string(i), 1.2);
  // Five finished layers must not be enough to end the stage.
  EXPECT_EQ(CountLog("Done"), 0);
  Rub("CreamSpread6", 1.2);
  ASSERT_EQ(CountLog("Done"), 1);
  double done = -1;
  // Rub goes on for its full time after the layer is finished, so Now() would be too late as a
  // base; the log entry carries the exact game time.
  for (const auto& e : eng::Log::Captured())
    if (e.text == "Done") done = e.gameTime;
  EXPECT_FALSE(Obj("CreamBlob1").activeSelf());
  RunUntil(done + 2 - kJustBefore);
  EXPECT_FALSE(ButtonEnabled("ToolBtn6"));
  RunUntil(done + 2 + kJustAfter);
  EXPECT_TRUE(ButtonEnabled("ToolBtn6"));
  EXPECT_TRUE(Obj("SelectionIndication").activeSelf());
  EXPECT_EQ(Obj("CreamSpread3").Need<eng::Image>().alpha(), 0);
  // A rub of 1.2 s is about 72 frames, so more than 40 entries per layer shows that rubbing is
  // handled continuously and not once per touch.
  EXPECT_GT(CountLog("BBB"), 6 * 40);
  // The tap sound waits for the effect source to fall quiet.
  EXPECT_GE(OneShots("CreamTapSound").size(), 1u);
  // If each rubbing event played the tap sound, the two counts would be about equal; fewer than a
  // quarter shows that it is held back while one is still sounding.
  EXPECT_LT(static_cast<int>(OneShots("CreamTapSound").size()), CountLog("BBB") / 4);
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace arm_test
