#pragma once
// Helpers for the shell screens' tests: a recording ad facade, a record of the
// scene loads over time, and short names for the things the screens show.
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/Handler.h"
#include "support/GameFixture.h"

namespace shell_test {

// An ad facade that only writes down what it was asked, and when.
class FakeHandler : public game::Handler {
 public:
  const char* KindName() const override { return "FakeHandler"; }
  struct Call {
    double time;
    std::string what;
  };
  std::vector<Call> calls;

  void ShowInterstitialAd() override { Note("ShowInterstitialAd"); }
  void LoadInterstitialAd() override { Note("LoadInterstitialAd"); }
  void ShowMediumBanner(game::AdPosition p) override {
    Note("ShowMediumBanner:" + std::to_string(static_cast<int>(p)));
  }
  void HideMediumBannerEvent() override { Note("HideMediumBannerEvent"); }
  void Show_SmallBanner1() override { Note("Show_SmallBanner1"); }
  void Show_SmallBanner2() override { Note("Show_SmallBanner2"); }
  void ShowRewardedAdsBoth(std::function<void()>) override { Note("ShowRewardedAdsBoth"); }

  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what ? 1 : 0;
    return n;
  }
  std::vector<double> Times(const std::string& what) const {
    std::vector<double> out;
    for (const Call& c : calls)
      if (c.what == what) out.push_back(c.time);
    return out;
  }

 private:
  void Note(std::string what) { calls.push_back({eng::W().clock().time(), std::move(what)}); }
};

// A facade on an object of its own that survives every scene load, as the ads
// package's does.
inline FakeHandler& AddFakeHandler(eng::World& world) {
  eng::SceneObject& obj = world.Create("FakeAds");
  world.DontDestroyOnLoad(obj);
  return world.Add<FakeHandler>(obj);
}

struct SceneLoad {
  double time;
  std::string scene;
};

class ShellFixture : public testing_support::GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0 + 1e-6;

  // Steps until game time t, noting every change of scene and when it happened.
  void Track(double t) {
    while (Now() + 1e-9 < t) {
      const int before = world->sceneId();
      Step();
      if (world->sceneId() != before) loads.push_back({Now(), world->sceneName()});
    }
  }
  // Time of the first load of `scene` noted by Track, or -1.
  double LoadTime(const std::string& scene) const {
    for (const SceneLoad& l : loads)
      if (l.scene == scene) return l.time;
    return -1;
  }
  std::string FirstError() const { return Errors().empty() ? "" : Errors()[0]; }
  bool ButtonEnabled(const std::string& name) const { return Obj(name).Need<eng::Button>().enabled(); }
  bool Interactable(const std::string& name) const { return Obj(name).Need<eng::Button>().interactable; }
  float Alpha(const std::string& name) const { return Obj(name).Need<eng::Image>().color.a; }
  std::string Picture(const std::string& name) const { return Obj(name).Need<eng::Image>().sprite.name(); }

  std::vector<SceneLoad> loads;
};

}  // namespace shell_test
