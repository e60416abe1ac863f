// The bot's routes through the appendix and through the whole game, played in
// process: they finish, meet nothing missing, and cope with the page the
// selection screen opens on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "support/GameFixture.h"

namespace {

class RouteRun : public testing_support::GameFixture {
 protected:
  void Play(const std::string& route, int storedLevel = 0) {
    config.autoplay = route;
    GameFixture::SetUp();
    if (storedLevel) world->store().SetInt("SelectLevel", storedLevel);
    Load(game::FirstSceneOfRoute(route));
    const double end = Now() + 900;
    while (game->ExitCode() < 0 && Now() < end) Step();
  }
  void SetUp() override {}  // each test starts its own game with its route
  // The scenes in the order they were seen in the log, the loading screen left out.
  std::vector<std::string> Scenes() const {
    std::vector<std::string> out;
    for (const auto& e : eng::Log::Captured())
      if (e.scene != "LoadingScene" && (out.empty() || out.back() != e.scene)) out.push_back(e.scene);
    return out;
  }
};

TEST_F(RouteRun, TheAppendixRoutePlaysToTheLoadingScreen) {
  Play("appendix");
  EXPECT_EQ(game->ExitCode(), 0);
  EXPECT_EQ(ErrorCount(), 0) << (Errors().empty() ? "" : Errors()[0]);
  EXPECT_EQ(world->sceneName(), "LoadingScene");
  EXPECT_EQ(world->store().GetInt("SelectLevel"), 2);
  EXPECT_EQ(OneShots("Victory").size(), 1u);
}

// The selection screen opens on the page the store names; the route pages from there.
class WholeGame : public RouteRun, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGame, PlaysEveryOperationAndEndsOnTheSelectionScreen) {
  Play("all", GetParam());
  EXPECT_EQ(game->ExitCode(), 0);
  EXPECT_EQ(ErrorCount(), 0) << (Errors().empty() ? "" : Errors()[0]);
  // From the splash (which logs nothing without ads) on.
  const std::vector<std::string> want = {"MainMenu", "SelectionScene", "HandScene",     "SelectionScene",
                                         "ArmScene", "SelectionScene", "AppendexScene", "SelectionScene"};
  EXPECT_EQ(Scenes(), want);
  EXPECT_EQ(OneShots("Victory").size(), 3u);
  EXPECT_EQ(world->store().GetInt("SelectLevel"), 2);
}

INSTANTIATE_TEST_SUITE_P(Appendix, WholeGame, ::testing::Values(0, 1, 2));

}  // namespace
