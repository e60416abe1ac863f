// The appendix target zones: wiping and dabbing rates, the loop sound, the
// cream circles, and contacts that match nothing.
#include <gtest/gtest.h>

#include "AppendixPlay.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"

namespace appendix_test {

namespace {

// Contacts are reported in physics steps and not in drawn frames, so times measured from a contact
// are allowed one step of error on top of one frame.
constexpr double kPhysicsStep = eng::PhysicsWorld::kStep;

class AppendixZones : public AppendixPlay {
 protected:
  float AlphaOf(const std::string& name) const { return Obj(name).Need<eng::Image>().alpha(); }
  float AlphaOf(eng::SceneObject& obj) const { return obj.Need<eng::Image>().alpha(); }
  bool LoopPlaying() const { return game::SoundManager::instance->AuioSource2->isPlaying(); }
  // Only `keep` of the list can be touched (the others lose their areas), so its own rate shows.
  void OnlyTouchable(eng::List<eng::SceneObject>& list, eng::SceneObject& keep) {
    for (long i = 0; i < list.Count(); ++i)
      if (list[i] != &keep) eng::Destroy(list[i]->Need<eng::BoxTrigger>());
  }
  // Holds the finger on `target` with `tool` until `done` or `seconds`; returns the first-stay and done times.
  std::pair<double, double> Hold(eng::SceneObject& tool, eng::SceneObject& target, const std::function<bool()>& started,
                                 const std::function<bool()>& done) {
    // Each hold has its own finger, so it starts with a fresh press and carries nothing over from
    // an earlier drag.
    game::BotFinger finger;
    double first = -1, end = -1;
    // The drag is moved on inside the condition, once per call, and its return value is what ends
    // the loop. The two probes only note the first time each held; -1 in the result means that it
    // was never seen.
    RunUntilTrue([&] {
      if (first < 0 && started()) first = Now();
      if (end < 0 && done()) end = Now();
      return finger.Drag(*world, &tool, &target);
    });
    return {first, end};
  }
};

TEST_F(AppendixZones, ASmearWipedWithoutPauseGoesAfterFourPointSevenFiveSeconds) {
  PlayUntil(kWipe);
  TapWhenReady("ToolBtn2");
  DragWhenReady("CottonForceps", "Cotton");
  EXPECT_TRUE(Obj("CollisionObj").Need<eng::Image>().enabled()) << "the cotton now sits on the forceps";
  EXPECT_TRUE(Active("DragHint3"));
  eng::SceneObject& smear = Obj("BloodSmear0");
  // On its way the cotton could brush the neighbouring smears. Without their areas, the time
  // measured belongs to this smear alone.
  OnlyTouchable(Level().RedScratchobj, smear);
  const auto [first, end] =
      Hold(Tool(2), smear, [&] { return AlphaOf(smear) < 1; }, [&] { return Level().RedScratchobj.Count() == 2; });
  ASSERT_GT(first, 0);
  // The first report of continued contact comes one physics step after the contact began.
  EXPECT_NEAR(end - first, 0.95 / 0.2 - kPhysicsStep, kFrame + kPhysicsStep);
  // At 0.2 a second, 0.95 takes 4.75 s. RedCotton and AppendexCleanCut gain what the smear loses,
  // so both stand at about 0.95 when it is finished.
  EXPECT_NEAR(AlphaOf("RedCotton"), 0.95f, 0.005f);
  EXPECT_NEAR(AlphaOf("AppendexCleanCut"), 0.95f, 0.005f);
  // The cotton fades far more slowly, by 0.01 a second: after 4.75 s it is at 1 - 0.0475 = 0.9525.
  EXPECT_NEAR(AlphaOf("CollisionObj"), 1 - 0.01f * 4.75f, 0.001f);
  EXPECT_FALSE(Active("DragHint3")) << "every wiping contact hides it";
  EXPECT_EQ(CountLog("AAA"), 1);
  // With its area gone, a finished smear can report no more contacts and is not counted twice.
  EXPECT_FALSE(smear.Get<eng::BoxTrigger>());
}

TEST_F(AppendixZones, LiftingTheCottonStopsTheLoopAndPuttingItBackStartsItAgain) {
  PlayUntil(kWipe);
  TapWhenReady("ToolBtn2");
  DragWhenReady("CottonForceps", "Cotton");
  eng::SceneObject& smear = Obj("BloodSmear0");
  const eng::Vec2 at = CanvasOf(Tool(2));
  // The finger holds the forceps, but it is the cotton that must touch. The goal is the smear
  // shifted by the distance from cotton to grip: if the cotton sits 40 px left of the grip, the
  // finger stops 40 px right of the smear.
  const eng::Vec2 onSmear = at + (CanvasOf(smear) - CanvasOf(Obj("CollisionObj")));
  PressAt(at);
  // Thirty short moves carry the cotton there gradually, like a real drag, instead of jumping to
  // the smear in a single frame.
  for (int i = 1; i <= 30; ++i) MoveTo(at + (onSmear - at) * (static_cast<float>(i) / 30));
  RunFor(0.5);
  EXPECT_TRUE(LoopPlaying());
  const float reached = AlphaOf(smear);
  EXPECT_LT(reached, 1.0f);
  ReleaseAt(onSmear);
  RunFor(0.1);
  EXPECT_FALSE(LoopPlaying()) << "leaving the smear stops the loop";
  EXPECT_EQ(AlphaOf(smear), reached) << "the smear keeps what it reached";
  DragWhenReady(Tool(2), smear, [&] { return LoopPlaying(); });
  // Wiping goes on from the alpha reached before. A smear that started again from full would be
  // above `reached` at this first contact.
  EXPECT_LT(AlphaOf(smear), reached);
}

TEST_F(AppendixZones, ASpiritSpotDabbedWithoutPauseIsDoneAfterFourAndAHalfSeconds) {
  PlayUntil(kPicker);
  TapWhenReady("ToolBtn9");
  // The bottle gets its area only when the cotton is taken, so a bare picker passing over it
  // cannot start the dip.
  EXPECT_FALSE(Tool(8).Get<eng::BoxTrigger>()) << "the bottle cannot be reached before the cotton is taken";
  DragWhenReady("Picker", "Cotton2");
  ASSERT_TRUE(Tool(8).Get<eng::BoxTrigger>());
  EXPECT_EQ(Tool(8).Get<eng::BoxTrigger>()->size, eng::Vec2(200, 200));
  EXPECT_TRUE(Active("DragHint12"));
  DragWhenReady("Picker", "SpiritBottle");
  EXPECT_FALSE(Active("DragHint12"));
  EXPECT_FALSE(Tool(9).Get<game::DragScript>()) << "dipping";
  // The return of the drag behaviour marks the end of the dip, so the picker's place, the bottle's
  // departure and the soaked sprite are all checked in that one frame.
  const double dipped = RunUntilTrue([&] { return Tool(9).Get<game::DragScript>() != nullptr; });
  EXPECT_TRUE(Active("DragHint10"));
  EXPECT_EQ(Tool(9).anchoredPosition(), eng::Vec2(-78, -22));
  EXPECT_EQ(Tool(8).anchoredPosition(), eng::Vec2(1660, -265)) << "the bottle left at " << dipped;
  EXPECT_EQ(Obj("CollisionObjPicker").Need<eng::Image>().sprite, eng::Sprite("cotton_soaked"));

  eng::SceneObject& spot = Obj("YellowSpot0");
  OnlyTouchable(Level().YellowSpritObj, spot);
  // The spot starts invisible and gains 0.2 a second, so 0.9 takes 4.5 s. It then leaves the list
  // of four, which is why a count of 3 means done.
  const auto [first, end] =
      Hold(Tool(9), spot, [&] { return AlphaOf(spot) > 0; }, [&] { return Level().YellowSpritObj.Count() == 3; });
  ASSERT_GT(first, 0);
  EXPECT_NEAR(end - first, 0.9 / 0.2 - kPhysicsStep, kFrame + kPhysicsStep);
  EXPECT_FALSE(Active("DragHint10"));
}

TEST_F(AppendixZones, AFourthCreamCircleLeavesTheTubeStuckWithoutADragBehaviour) {
  Load("AppendexScene");
  TapWhenReady("ContinueBtn1");
  // A scene with one circle more than the tube's placement knows.
  eng::SceneObject& extra = world->Create("CreamCircle3", Obj("CreamCircle2").parent());
  extra.tag = "SkinCircleIndication";
  extra.SetAnchoredPosition({300, -200});
  world->Add<eng::Image>(extra).sprite = eng::Sprite("hint_ring");
  world->Add<eng::BoxTrigger>(extra).size = {80, 80};
  extra.SetActive(false);
  // In normal play the list of three holds 2, 1 and then 0 circles after the contacts. With a
  // fourth, the first contact leaves 3, a count for which the tube has no place to go.
  Level().SkinCircleIndication.Add(&extra);
  game::LevelFrame::SetButtonEnabled(Obj("ToolBtn11"), true);
  // 2412 is the height at which tool 10 leaves the bar, with ToolBtn11 in the middle.
  Obj("ToolsContent").SetAnchoredPosition({-23, 2412});  // where the bar stands when the tube is next
  TapWhenReady("ToolBtn11");
  DragWhenReady("CreamTube", "CreamCircle0");
  const eng::Vec2 stuckAt = Tool(11).anchoredPosition();
  // Long enough for a delayed step or a slide to show itself; the position must still be exactly
  // the one at contact.
  RunFor(2);
  EXPECT_FALSE(Tool(11).Get<game::DragScript>());
  EXPECT_EQ(Tool(11).anchoredPosition(), stuckAt);
  EXPECT_EQ(world->tweens().CountOn(Tool(11)), 0);
  EXPECT_EQ(Level().SkinCircleIndication.Count(), 3);
  EXPECT_EQ(Obj("CreamBlob0").localScale, eng::Vec3(0, 0, 1)) << "no cream was laid";
  EXPECT_FALSE(Active("CreamCircle1"));
  EXPECT_FALSE(Obj("CreamCircle0").Need<eng::Image>().enabled());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AppendixZones, ThreeCirclesAreServedInOrderAndTheTubeLeaves) {
  PlayUntil(kCreams);
  Play(kCreams);
  EXPECT_EQ(Level().SkinCircleIndication.Count(), 0);
  // The tube is hidden only at the end of its way out, so its final position can be read in this
  // frame.
  RunUntilTrue([&] { return !Active("CreamTube"); });
  EXPECT_EQ(Tool(11).anchoredPosition(), eng::Vec2(1417, 90));
  for (int i = 0; i < 3; ++i) {
    // The blobs start at scale (0, 0, 1), so full scale shows that cream was laid at each circle
    // and not merely that the circle was taken from the list.
    EXPECT_EQ(Obj("CreamBlob" + std::to_string(i)).localScale, eng::Vec3(1, 1, 1)) << i;
    EXPECT_TRUE(Active("CreamSpread" + std::to_string(i))) << i;
  }
  EXPECT_TRUE(Active("HandIndication5"));
  EXPECT_EQ(OneShots("TubeApplySound").size(), 3u);
}

// Contacts that match no rule of the zone: only its first log line, and the tool stays the player's.
struct WrongToolCase {
  const char* zone;
  const char* logLine;
};

class WrongTool : public AppendixZones, public ::testing::WithParamInterface<WrongToolCase> {};

TEST_P(WrongTool, LogsItsLineAndLeavesThePenDraggable) {
  Load("AppendexScene");
  TapWhenReady("ContinueBtn1");
  TapWhenReady("ToolBtn0");
  RunUntilTrue([&] { return Tool(0).Get<game::DragScript>() != nullptr; });
  // The pen's proper zone is hidden and the foreign one shown in its place, so the pen has no
  // matching zone to meet on the way.
  Obj("CircleIndication1").SetActive(false);
  Obj(GetParam().zone).SetActive(true);
  // The pen is held by its back end; its tip is 292 px to the left.
  const eng::Vec2 from = CanvasOf(Tool(0));
  // Stopping the finger 292 px to the right of the zone puts the tip, not the grip, at its centre.
  const eng::Vec2 to = CanvasOf(Obj(GetParam().zone)) + eng::Vec2(292, 0);
  PressAt(from);
  for (int i = 1; i <= 20; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 20));
  // Holding still gives the physics time to report the contact. The line must nevertheless be
  // logged once, not again for every step the pen stays there.
  RunFor(0.2);
  ReleaseAt(to);
  EXPECT_EQ(CountLog(GetParam().logLine), 1);
  EXPECT_EQ(CountLog("C3.1"), 0);
  EXPECT_TRUE(Active(GetParam().zone));
  EXPECT_TRUE(Tool(0).Get<game::DragScript>());
  // The pen goes back to its slot on release, so a contact without a matching rule costs the
  // player nothing but the attempt.
  EXPECT_EQ(Tool(0).anchoredPosition(), eng::Vec2(660, -265)) << "back in its slot";
}

INSTANTIATE_TEST_SUITE_P(Appendix, WrongTool,
                         ::testing::Values(WrongToolCase{"CircleIndication2", "AS"},
                                           WrongToolCase{"CircleIndication3", "C3"}));

}  // namespace

}  // namespace appendix_test
