// little-surgeon: wires the engine, the game and (unless --headless) the window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"

#ifdef LS_HAVE_FRONTEND
#include "frontend/Frontend.h"
#endif

namespace {

constexpr const char* kVersion = "0.1.0";

int RunHeadless(eng::World& world, game::Game& g, const Options& o) {
  std::vector<Screenshot> shots = o.screenshots;
  while (!world.quitRequested()) {
    world.Tick(o.fixedDt);
    // Screenshots need the renderer, which draws offscreen: no window is opened.
    for (auto it = shots.begin(); it != shots.end();) {
      if (world.clock().time() + 1e-9 < it->time) {
        ++it;
        continue;
      }
#ifdef LS_HAVE_FRONTEND
      fe::SaveHeadlessScreenshot(world, it->file);
#else
      std::fprintf(stderr, "little-surgeon: built without the renderer; no screenshot %s\n", it->file.c_str());
#endif
      it = shots.erase(it);
    }
    if (int code = g.ExitCode(); code >= 0) return code;
    if (o.quitAfter >= 0 && world.clock().time() + 1e-9 >= o.quitAfter) return 0;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseCommandLine(args, error);
  if (!parsed) {
    std::fprintf(stderr, "little-surgeon: %s\n%s", error.c_str(), Usage());
    return 2;
  }
  const Options& o = *parsed;
  if (o.help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("little-surgeon %s\n", kVersion);
    return 0;
  }

  eng::World world;
  if (!o.logFile.empty() && !eng::Log::OpenFile(o.logFile)) return 2;
  if (!o.soundLog.empty() && !world.audio().OpenSoundLog(o.soundLog)) return 2;
  world.random().Seed(o.seed);
  world.clock().SetTimeScale(o.timeScale);
  world.store().Open(o.dataDir.empty() ? eng::SettingsStore::DefaultDataDir() : o.dataDir,
                     world.clock().UtcNow());

  game::GameConfig config;
  config.adsDemo = o.ads == "demo";
  config.autoplay = o.autoplay;
  config.headless = o.headless;
  game::Game g(world, config);

  std::string first = o.scene;
  if (first.empty() && !o.autoplay.empty()) first = game::FirstSceneOfRoute(o.autoplay);
  if (first.empty()) first = game::kFirstScene;
  if (!world.scenes().Has(first)) {
    std::fprintf(stderr, "little-surgeon: unknown scene '%s'\n%s", first.c_str(), Usage());
    return 2;
  }
  world.LoadSceneNow(first);

  if (o.headless) return RunHeadless(world, g, o);
#ifdef LS_HAVE_FRONTEND
  return fe::RunWindow(world, g, o);
#else
  std::fprintf(stderr, "little-surgeon: built without a window; run with --headless\n");
  return 2;
#endif
}
