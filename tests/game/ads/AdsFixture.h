#pragma once
// The headless game with demo ads placed, as `--ads demo` runs it, plus a bare
// test scene for ad pieces on their own.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "game/ads/AdsSetup.h"
#include "support/GameFixture.h"

namespace ads_test {

class AdsFixture : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::InstallAds(*world, true);
    // An empty screen with one root canvas, for the ad pieces alone.
    world->scenes().Register("AdTestScene", 90, [](eng::World& w) { eng::BuildObjects(w, {}); });
  }
  void TearDown() override {
    game::InstallAds(*world, false);
    GameFixture::TearDown();
  }

  // Game times of the log lines with this text.
  std::vector<double> LogTimes(const std::string& text) const {
    std::vector<double> out;
    for (const auto& e : eng::Log::Captured())
      if (e.text == text) out.push_back(e.gameTime);
    return out;
  }
  // The log texts in order, keeping only those in `wanted`.
  std::vector<std::string> LogSequence(const std::vector<std::string>& wanted) const {
    std::vector<std::string> out;
    for (const auto& e : eng::Log::Captured())
      for (const auto& w : wanted)
        if (e.text == w) out.push_back(e.text);
    return out;
  }
  int CountLogPrefix(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : eng::Log::Captured()) n += e.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace ads_test
