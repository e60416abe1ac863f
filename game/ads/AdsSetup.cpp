#include "game/ads/AdsSetup.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/Operations.h"
#include "game/ads/AdHooks.h"
#include "game/ads/DemoAdHandler.h"
#include "game/ads/SimulatedMobileAds.h"
#include "game/ads/adsManager.h"
#include "game/ads/appOpenManager.h"
#include "game/ads/lockedMode.h"
#include "game/shell/SelectionScript.h"

namespace game {

namespace {

bool g_adsOn = false;
constexpr int kMaxBuildIndex = 256;

enum class Hook { ShowInterstitial, OperationCounter, CallingAdsFun, ModeLock };

struct HookRow {
  std::string scene;
  std::string object;
  Hook hook;
  const Operation* operation = nullptr;  // whose counter, for OperationCounter
};

// The tool-bar hint shows once per tool button: 8 times in the hand, 7 in the
// arm, 13 in the appendix. So the hand's counter reaches 3, 5 and 7, the arm's
// only 4 and 6 (never 8), the appendix's 4, 7, 9 and 13. Opening a settings
// panel loads an interstitial and closing it shows one, also when it closes
// by leaving its scene (Home); opening the menu's exit panel brings up the
// overlay. The appendix card of the selection screen is a mode unlocked by a
// rewarded video.
// Each operation's rows come from its row of the table of operations.
std::vector<HookRow> HookRows() {
  std::vector<HookRow> rows = {
      {"MainMenu", "ExitPanel", Hook::ShowInterstitial},
      {"MainMenu", "SettinngPanel", Hook::CallingAdsFun},
      {"SelectionScene", "SettinngPanel", Hook::CallingAdsFun},
  };
  long page = 0;
  for (const Operation& op : Operations()) {
    rows.push_back({op.scene, "SelectionIndication", Hook::OperationCounter, &op});
    rows.push_back({op.scene, "SettinngPanel", Hook::CallingAdsFun});
    if (op.card.lockedMode) rows.push_back({"SelectionScene", SelectionCardName(page), Hook::ModeLock});
    ++page;
  }
  return rows;
}

eng::SceneObject* FindInScene(eng::World& world, std::string_view name) {
  eng::SceneObject* found = nullptr;
  world.ForEachObject([&](eng::SceneObject& o) {
    if (!found && o.sceneId() == world.sceneId() && o.name == name) found = &o;
  });
  return found;
}

eng::SceneObject* FindChild(eng::World& world, eng::SceneObject& obj, std::string_view name) {
  for (eng::Handle h : obj.children())
    if (eng::SceneObject* child = world.Resolve(h); child && child->name == name) return child;
  return nullptr;
}

template <class T>
void AttachOnce(eng::World& world, eng::SceneObject& obj) {
  if (!obj.Get<T>()) world.Add<T>(obj);
}

void Attach(eng::World& world, eng::SceneObject& obj, const HookRow& row) {
  switch (row.hook) {
    case Hook::ShowInterstitial: AttachOnce<showInterstitial>(world, obj); break;
    case Hook::OperationCounter: row.operation->placeAdCounter(world, obj); break;
    case Hook::CallingAdsFun: AttachOnce<callingAdsFun>(world, obj); break;
    case Hook::ModeLock:
      if (!FindChild(world, obj, kModeLockName)) AddModeLock(world, obj, obj);
      break;
  }
}

}  // namespace

bool AdsOn() { return g_adsOn; }

void PlaceAdContent(eng::World& world, std::string_view scene) {
  if (!world.FindObjectOfType<Handler>()) PlaceDemoAdHandler(world);
  if (!adsManager::instance && !world.FindObjectOfType<adsManager>()) PlaceAdsManager(world);
  if (scene == kFirstScene) {
    if (!world.FindObjectOfType<MobileAds>()) PlaceSimulatedMobileAds(world);
    if (!appOpenManager::instance && !world.FindObjectOfType<appOpenManager>()) PlaceAppOpenManager(world);
  }
  static const std::vector<HookRow> rows = HookRows();
  for (const HookRow& row : rows) {
    if (scene != row.scene) continue;
    if (eng::SceneObject* obj = FindInScene(world, row.object)) {
      Attach(world, *obj, row);
    } else {
      eng::Log::Error(std::string("ad hooks: scene ") + row.scene + " has no object named " + row.object);
    }
  }
}

void InstallAds(eng::World& world, bool demo) {
  g_adsOn = demo;
  if (!demo) return;
  eng::SceneRegistry& scenes = world.scenes();
  const size_t count = scenes.Names().size();
  size_t seen = 0;
  for (int index = 0; index < kMaxBuildIndex && seen < count; ++index) {
    const std::string* name = scenes.NameAt(index);
    if (!name) continue;
    ++seen;
    const std::string scene = *name;
    eng::SceneBuildFn build = *scenes.Find(scene);
    scenes.Register(scene, index, [build, scene](eng::World& w) {
      build(w);
      PlaceAdContent(w, scene);
    });
  }
}

}  // namespace game
