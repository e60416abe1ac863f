// The hand's zones and rubbing, looked at closely: lifting the cotton off a
// mark, the bandage zone's name check, the cotton pick-up and the cream rubbing.
#include <gtest/gtest.h>

#include <string>

#include "HandPlay.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/RubbingRelay.h"
#include "game/levels/hand/handTriggerScript.h"

namespace {

using hand_test::kFrame;

// Adds a view of the looping sound source and a way to lay bare trigger areas in the scene, so
// that a zone can be tried with objects of a chosen name and tag.
class HandZonesTest : public hand_test::HandPlay {
 protected:
  eng::AudioSource& Loop() { return *game::Sound().AuioSource2; }
  bool LoopPlaying(game::Clip clip) { return Loop().isPlaying() && Loop().clip == clip; }

  // A plain object with a trigger area, laid where nothing else of the scene is.
  eng::SceneObject& Area(const char* name, const char* tag, eng::Vec2 at) {
    eng::SceneObject& o = world->Create(name, &Any("Canvas"));
    o.tag = tag;
    o.SetAnchoredPosition(at);
    world->Add<eng::Image>(o).sprite = eng::Sprite("hint_ring");
    // At 120 by 120, two areas created at the same point overlap completely and need no movement
    // to touch.
    world->Add<eng::BoxTrigger>(o).size = {120, 120};
    return o;
  }
};

TEST_F(HandZonesTest, LiftingTheCottonKeepsTheMarkAsFarAsItGotAndStopsTheRubbingSound) {
  StartBot();
  ASSERT_GE(StepUntil([&] { return HasTrigger("RedMark1"); }), 0) << FirstError();
  StopBot();
  RunFor(0.6);  // the picker turns back upright
  const game::Clip rubbing = game::Sound().CottonRubingSound;
  const eng::Vec2 rest = CanvasOf(Any("Picker"));
  // Worked out while the picker is upright and at rest. The distance from its pivot to the contact
  // child turns with the picker, so measuring during the tilt would put the cotton off the mark.
  const eng::Vec2 onMark = FingerFor("Picker", "CollisionObj", "RedMark1");

  PressAt(rest);
  // Ten even moves, the last one (i = 10) ending exactly on onMark, so the picker is dragged there
  // and does not jump.
  for (int i = 1; i <= 10; ++i) MoveTo(rest + (onMark - rest) * (static_cast<float>(i) / 10));
  RunFor(2);
  const float rubbed = Alpha("RedMark1");
  // Two seconds at 0.2 alpha per second take the mark from 1 to about 0.6; the 0.02 leaves room
  // for a few frames of contact more or less.
  EXPECT_NEAR(rubbed, 1 - 0.2f * 2, 0.02f);
  EXPECT_TRUE(LoopPlaying(rubbing));

  ReleaseAt(onMark);  // the picker snaps back onto the tray
  Step(2);
  // Read after two steps, once the release has taken effect, because the check a second later
  // wants exactly this value.
  const float lifted = Alpha("RedMark1");
  EXPECT_FALSE(Loop().isPlaying()) << "the loop stops when the cotton leaves";
  EXPECT_EQ(Loop().clip, nullptr);
  RunFor(1);
  EXPECT_EQ(Alpha("RedMark1"), lifted) << "lifted, the mark keeps what it reached";
  EXPECT_TRUE(HasTrigger("RedMark1"));

  // The same start point works again because the release sent the picker back to its rest
  // position.
  PressAt(rest);
  for (int i = 1; i <= 10; ++i) MoveTo(rest + (onMark - rest) * (static_cast<float>(i) / 10));
  RunFor(0.5);
  EXPECT_LT(Alpha("RedMark1"), lifted) << "and goes on from there";
  EXPECT_TRUE(LoopPlaying(rubbing)) << "the loop starts again on return";
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(HandZonesTest, TakingTheCottonPutsItOnThePickerAndMakesTheBottleTouchable) {
  StartBot();
  // StepUntil gives -1 on a timeout, so the check against 0 stops the test there with the first
  // logged error.
  ASSERT_GE(StepUntil([&] { return !Any("Cotton").activeSelf(); }), 0) << FirstError();
  StopBot();
  EXPECT_TRUE(Any("CollisionObj").Need<eng::Image>().enabled());
  ASSERT_TRUE(HasTrigger("SpiritBottle"));
  EXPECT_EQ(Any("SpiritBottle").Need<eng::BoxTrigger>().size, eng::Vec2(200, 200));
  EXPECT_TRUE(Any("DragToolIndication1").activeSelf());
  EXPECT_EQ(CountSound("oneshot", "DoingSound"), 3) << "the bottle tap, the belt, the cotton";
}

TEST_F(HandZonesTest, TheBandageZoneReactsOnlyToAnObjectNamedArmBandage1) {
  Load("HandScene");
  Step();
  eng::SceneObject& zone = Area("Bandage1", "", {-820, -440});
  world->Add<game::handTriggerScript>(zone);
  // Lies on the zone from the start, so only its name can keep it from counting; the 0.2 s gives
  // the physics time to report the contact.
  Area("NotTheBandage", "ArmBandage1", {-820, -440});  // the right tag, the wrong name
  RunFor(0.2);
  EXPECT_EQ(CountLog("Done"), 0);
  EXPECT_TRUE(Any("BandageRoll").activeSelf());

  // The reverse of the decoy: right name, wrong tag. Together the two show that the tag plays no
  // part in the choice.
  eng::SceneObject& bandage = Area("ArmBandage1", "SomethingElse", {-820, -440});
  // Hidden first, so that finding the image enabled later proves the zone did it.
  bandage.Need<eng::Image>().SetEnabled(false);
  RunFor(0.1);
  EXPECT_EQ(CountLog("Done"), 1);
  EXPECT_FALSE(Any("BandageRoll").activeSelf());
  EXPECT_TRUE(bandage.Need<eng::Image>().enabled()) << "the bandage shows on the hand";
  EXPECT_EQ(bandage.Get<eng::BoxTrigger>(), nullptr);
  EXPECT_EQ(OneShots("Victory").size(), 1u) << "the completion started";
}

class CreamRubbingTest : public hand_test::HandPlay {
 protected:
  void SetUp() override {
    HandPlay::SetUp();
    Load("HandScene");
    Step();
    Hand().ContinueBtn_Method();  // the intro panel goes, the hand can be touched
    RunFor(1.2);
    // Shown by hand, so the rubbing can be tried without playing through the tube's part first.
    for (int i = 1; i <= 6; ++i) Any("WhiteCream" + std::to_string(i)).SetActive(true);
  }
  // Rubs by calling the handler directly until the cream loses its relay, which marks it as
  // finished. The index counts from 0 and the names from 1, so index 0 is WhiteCream1. The limit
  // of 200 keeps a cream that never finishes from looping for ever.
  int RubUntilRubbedIn(int index) {
    int events = 0;
    while (Any("WhiteCream" + std::to_string(index + 1)).Get<game::RubbingRelay>() && events < 200) {
      Hand().Cream_Filled_Method(index);
      ++events;
    }
    return events;
  }
};

TEST_F(CreamRubbingTest, ARubbedInCreamStopsReactingWhileTheOthersStillDo) {
  // 0.9 s of one event per frame: 54 events (a 55th when float sums fall a hair short).
  const int events = RubUntilRubbedIn(0);
  EXPECT_GE(events, 54);
  EXPECT_LE(events, 55);
  // 54 events give 54/60 = 0.9 and a 55th about 0.917, so the tolerance is one event's worth.
  EXPECT_NEAR(Alpha("WhiteCream1"), 0.9f, 1.0f / 60);
  EXPECT_NEAR(Alpha("CreamBlob1") + Alpha("WhiteCream1"), 1.0f, 1e-4) << "the blob fades as the spread grows";
  EXPECT_EQ(CountLog("Done"), 0);

  // A finger rubbing over the first cream no longer changes it; over the second it does.
  const float first = Alpha("WhiteCream1");
  const eng::Vec2 one = CanvasOf(Any("WhiteCream1")), two = CanvasOf(Any("WhiteCream3"));
  const auto rub = [&](eng::Vec2 at) {
    PressAt(at);
    // Swings between -20 and +20, so each move changes the position. The sixth (i = 5) ends at
    // +20, where the release follows.
    for (int i = 0; i < 6; ++i) MoveTo(at + eng::Vec2(i % 2 ? 20.0f : -20.0f, 0));
    ReleaseAt(at + eng::Vec2(20, 0));  // where the last move ended: no extra move
  };
  rub(one);
  EXPECT_EQ(Alpha("WhiteCream1"), first);
  rub(two);
  // This cream starts at alpha 0, so six moves of 1/60 make 0.1; the press and the release must
  // add nothing.
  EXPECT_NEAR(Alpha("WhiteCream3"), 6.0f / 60, 1e-4) << "one step per pointer move";
  EXPECT_EQ(CountLog("Done"), 0);
}

TEST_F(CreamRubbingTest, AllSixRubbedInOpenTheSprayTwoSecondsLater) {
  // These four pass 0.9 without a single rub event, so the completion has to go by the alphas and
  // not by a count of finished creams. The fifth, at 0.5, holds it back until it gains another
  // 0.4, about 24 events.
  for (int i = 1; i <= 4; ++i) Any("WhiteCream" + std::to_string(i)).Need<eng::Image>().SetWhiteAlpha(0.95f);
  Any("WhiteCream5").Need<eng::Image>().SetWhiteAlpha(0.5f);
  RubUntilRubbedIn(5);
  EXPECT_EQ(CountLog("Done"), 0) << "the fifth cream is not rubbed in yet";
  RubUntilRubbedIn(4);
  EXPECT_EQ(CountLog("Done"), 1) << "the last of the six to reach 0.9 moves the operation on";
  const double done = Now();
  EXPECT_TRUE(Hand().Taskparticle->isPlaying());
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Any("CreamBlob" + std::to_string(i)).activeSelf());
  RunUntil(done + 2 - kFrame);
  EXPECT_FALSE(ButtonEnabled("ToolBtn6"));
  RunUntil(done + 2 + kFrame);
  EXPECT_TRUE(ButtonEnabled("ToolBtn6"));
  EXPECT_TRUE(Any("SelectionIndication").activeSelf());
  EXPECT_NEAR(Alpha("WhiteCream1"), 0, 1e-5);
}

TEST_F(CreamRubbingTest, TheTapSoundWaitsForASilentEffectSource) {
  // The scene's own sounds may still be ringing after SetUp; without this wait the first tap could
  // be held back and the count below would be 0.
  ASSERT_GE(StepUntil([&] { return !game::Sound().AuioSource->isPlaying(); }, 30), 0);
  Hand().Cream_Filled_Method(2);
  EXPECT_EQ(OneShots("CreamTapSound").size(), 1u);
  game::PlayOnce(&game::SoundManager::Victory);
  Step();
  const float before = Alpha("WhiteCream3");
  Hand().Cream_Filled_Method(2);
  EXPECT_EQ(OneShots("CreamTapSound").size(), 1u) << "no tap over the victory tune";
  EXPECT_GT(Alpha("WhiteCream3"), before) << "the cream still spreads";
}

}  // namespace
