// The autoplay bot's own rules: a step that cannot be done ends the run after
// 60 s of game time with one line naming it; an unknown route ends it at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxTrigger.h"
#include "game/bot/Autoplay.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameFixture;
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

class AutoplayTest : public GameFixture {
 protected:
  int AutoplayErrors() const {
    int n = 0;
    for (const std::string& e : Errors()) n += e.rfind("autoplay", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(AutoplayTest, AStepThatCannotBeDoneFailsAfterSixtySecondsNamingIt) {
  Load("HandScene");
  eng::Destroy(Obj("ContinueBtn1"));  // the first tap of the route can never happen
  game::Autoplay bot(*world, "hand");
  Step();
  const double began = Now();
  RunUntil(began + 60 - 2 * kFrame);
  EXPECT_EQ(bot.ExitCode(), -1) << "still waiting";
  EXPECT_EQ(AutoplayErrors(), 0);
  RunUntil(began + 60 + 2 * kFrame);
  EXPECT_EQ(bot.ExitCode(), 1);
  ASSERT_EQ(AutoplayErrors(), 1);
  EXPECT_NE(Errors().back().find("step 1 (tap ContinueBtn1)"), std::string::npos) << Errors().back();
  RunFor(5);
  EXPECT_EQ(AutoplayErrors(), 1) << "one line, however long the game goes on";
}

// A tool whose contact lies away from where the finger holds it cannot be put
// on its target by a finger on the target's visible centre: the route fails there.
TEST_F(AutoplayTest, ADragWhoseContactNeedsAnotherPointFailsNamingTheStep) {
  Load("HandScene");
  auto& belt = Obj("BlueBeltTool").Need<eng::BoxTrigger>();
  belt.offset = {420, 0};
  belt.size = {40, 40};
  game::Autoplay bot(*world, "hand");
  RunFor(150);
  EXPECT_EQ(bot.ExitCode(), 1);
  ASSERT_EQ(AutoplayErrors(), 1);
  EXPECT_NE(Errors().back().find("step 5 (drag BlueBeltTool onto CircleIndication)"), std::string::npos)
      << Errors().back();
  EXPECT_FALSE(world->pointer().down()) << "the finger lifts when the route fails";
}

TEST_F(AutoplayTest, AnUnknownRouteEndsTheRunAtOnce) {
  Load("HandScene");
  game::Autoplay bot(*world, "elbow");
  EXPECT_EQ(bot.ExitCode(), 1);
  EXPECT_EQ(AutoplayErrors(), 1);
  Step(3);
  EXPECT_EQ(AutoplayErrors(), 1);
}

TEST_F(AutoplayTest, TheBotWaitsForTheContinueButtonToArriveBeforeTappingIt) {
  Load("HandScene");
  game::Autoplay bot(*world, "hand");
  RunUntil(7.5);
  EXPECT_EQ(OneShots("ThingOutSound").size(), 0u) << "the button is still sliding in";
  RunUntil(8.5);
  EXPECT_EQ(OneShots("ThingOutSound").size(), 1u) << "tapped once it stood still on screen";
  EXPECT_EQ(bot.ExitCode(), -1);
}

}  // namespace
