// little-surgeon: wires the engine, the game and (unless --headless) the window.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/lang/LanguageChoice.h"
#include "game/replay/InputSession.h"

#if defined(LS_HAVE_FRONTEND) || defined(__EMSCRIPTEN__)
#include "frontend/Run.h"
#endif
#ifdef LS_HAVE_FRONTEND
#include "frontend/Frontend.h"
#include "frontend/Paths.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/QueryOptions.h"
#include "frontend/web/Browser.h"
#endif

namespace {

#if defined(LS_HAVE_FRONTEND) || defined(__EMSCRIPTEN__)
// What the window or the page needs of the options and the game.
fe::Run WindowRun(const Options& o, game::Game& g) {
  fe::Run run;
  run.fullscreen = o.fullscreen;
  if (o.fixedDtGiven) run.fixedDt = o.fixedDt;
  run.quitAfter = o.quitAfter;
  for (const Screenshot& shot : o.screenshots) run.screenshots.push_back({shot.time, shot.file});
  run.clips = g.AllClips();
  run.exitCode = [&g] { return g.ExitCode(); };
  return run;
}
#endif

constexpr const char* kVersion = "0.1.0";

int RunHeadless(eng::World& world, game::Game& g, const Options& o, game::replay::InputSession& input) {
  std::vector<Screenshot> shots = o.screenshots;
  while (!input.Over()) {
    world.Tick(input.NextDt(o.fixedDt));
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

// --replay, --autoplay and --monkey each drive the input; a replay's header
// then decides everything that makes the run come out the same again.
bool TakeInputDriver(Options& o, std::optional<game::replay::Recording>& replay) {
  const char* clash = nullptr;
  if (!o.replay.empty() && !o.autoplay.empty()) clash = "--replay and --autoplay";
  else if (!o.replay.empty() && o.monkey >= 0) clash = "--replay and --monkey";
  else if (!o.autoplay.empty() && o.monkey >= 0) clash = "--autoplay and --monkey";
  if (clash) {
    std::fprintf(stderr, "little-surgeon: %s both drive the input; give one\n%s", clash, Usage());
    return false;
  }
  if (o.replay.empty()) return true;
  std::string error;
  replay = game::replay::LoadRecording(o.replay, error);
  if (!replay) {
    std::fprintf(stderr, "little-surgeon: %s\n", error.c_str());
    return false;
  }
  o.seed = replay->seed;
  o.fixedDt = replay->fixedDt;
  o.fixedDtGiven = true;
  o.scene = replay->scene;
  o.ads = replay->ads;
  o.timeScale = replay->timeScale;
  return true;
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

#ifdef __EMSCRIPTEN__
// A page has its URL query for a command line and the browser console for the
// --log file; a bad value is logged and its default kept, so the game starts.
std::optional<Options> PageOptions(std::string& storageProblem) {
  eng::Log::SetStderr(false);
  eng::Log::OpenFile("/dev/stdout");
  std::vector<std::string> errors;
  Options o = OptionsFromQuery(fe::web::PageQuery(), errors);
  for (const std::string& e : errors) eng::Log::Error(e);
  o.dataDir = fe::web::StorageDir(storageProblem);
  return o;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::string error;
#ifdef __EMSCRIPTEN__
  (void)argc;
  (void)argv;
  std::string storageProblem;
  auto parsed = PageOptions(storageProblem);
#else
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = ParseCommandLine(args, error);
#endif
  if (!parsed) {
    std::fprintf(stderr, "little-surgeon: %s\n%s", error.c_str(), Usage());
    return 2;
  }
  Options o = *parsed;
  if (o.help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("little-surgeon %s\n", kVersion);
    return 0;
  }

  std::optional<game::replay::Recording> replay;
  if (!TakeInputDriver(o, replay)) return 2;

  eng::World world;
  if (!o.logFile.empty() && !eng::Log::OpenFile(o.logFile)) return 2;
  if (!o.soundLog.empty() && !world.audio().OpenSoundLog(o.soundLog)) return 2;
  world.random().Seed(o.seed);
  world.clock().SetTimeScale(o.timeScale);
  // Headless runs keep UTC on the game's real time, so hours pass as fast as
  // frames do (ads go stale on time) and a replay sees the recorded dates.
  const int64_t utcStartMs = replay ? replay->utcStartMs : NowMs();
  if (o.headless || replay)
    world.clock().SetUtcSource([&clock = world.clock(), utcStartMs] {
      using namespace std::chrono;
      return system_clock::time_point(milliseconds(utcStartMs)) +
             duration_cast<system_clock::duration>(duration<double>(clock.realTime()));
    });
  if (replay && o.dataDir.empty()) {
    // A replay starts from the recorded settings and leaves the player's file alone;
    // with --data-dir it plays against that folder's settings instead (tests of the store).
    world.store().OpenInMemory();
    for (const auto& [key, value] : replay->settings) world.store().SetInt(key, value);
  } else {
#ifdef __EMSCRIPTEN__
    if (!storageProblem.empty()) {
      eng::Log::Error("settings: the browser's storage cannot be used (" + storageProblem + "); settings last for this visit only");
      world.store().OpenInMemory();
    } else
#endif
    // A damaged file's name is dated by the wall clock, not the game's (a replay's starts in 1970).
    world.store().Open(o.dataDir.empty() ? eng::SettingsStore::DefaultDataDir() : o.dataDir);
  }

  game::GameConfig config;
  config.adsDemo = o.ads == "demo";
  config.autoplay = o.autoplay;
  config.headless = o.headless;
  config.lang = o.lang;
#ifdef __EMSCRIPTEN__
  config.systemLocales = fe::web::BrowserLocales();
#else
  config.systemLocales = game::SystemLocales([](const char* name) -> const char* { return std::getenv(name); });
#endif
#ifdef LS_HAVE_FRONTEND
  config.localeDir = fe::FindLocaleDir();
#endif
  game::Game g(world, config);

  std::string first = o.scene;
  if (first.empty() && !o.autoplay.empty()) first = game::FirstSceneOfRoute(o.autoplay);
  if (first.empty()) first = game::kFirstScene;
#ifdef __EMSCRIPTEN__
  if (!world.scenes().Has(first)) {
    eng::Log::Error("query option scene='" + first + "' ignored (no such scene); the default is used");
    first = o.autoplay.empty() ? game::kFirstScene : game::FirstSceneOfRoute(o.autoplay);
  }
#endif
  if (!world.scenes().Has(first)) {
    if (replay)
      std::fprintf(stderr, "little-surgeon: replay %s line %d: unknown scene '%s'\n", o.replay.c_str(),
                   replay->sceneLine, first.c_str());
    else
      std::fprintf(stderr, "little-surgeon: unknown scene '%s'\n%s", first.c_str(), Usage());
    return 2;
  }

  game::replay::InputSession input(world);
  if (replay) input.Replay(std::move(*replay));
  if (o.monkey >= 0) input.AddMonkey(o.seed, o.monkey);
  if (!o.record.empty() &&
      !input.Record(o.record, game::replay::HeaderOf(world, o.seed, o.fixedDt, first, o.ads, utcStartMs), error)) {
    std::fprintf(stderr, "little-surgeon: %s\n", error.c_str());
    return 2;
  }
  world.LoadSceneNow(first);

  int code = 2;
#if defined(LS_HAVE_FRONTEND) || defined(__EMSCRIPTEN__)
  const fe::Run run = WindowRun(o, g);
#endif
#ifdef __EMSCRIPTEN__
  fe::web::RunBrowser(world, run);
#endif
  if (o.headless) {
    code = RunHeadless(world, g, o, input);
  } else {
#ifdef LS_HAVE_FRONTEND
    code = fe::RunWindow(world, run);
#else
    std::fprintf(stderr, "little-surgeon: built without a window; run with --headless\n");
#endif
  }
  input.Finish();
  return code;
}
