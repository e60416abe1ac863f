// One engine tick without rendering (input, contacts, updates, delayed steps,
// tweens, animators, particles, audio bookkeeping), in each operation scene at
// its busiest moment. The operation is played by its autoplay route once to
// record the input; then the route's input is replayed without the bot (its
// own work is not the engine's), and the busiest second is the 60 frames
// whose ticks took longest in three timed probe runs (fastest of the three per
// frame, so a stray hiccup does not pick the window). The benchmark times
// single ticks inside that window, replaying up to it again as often as needed.
// Target: median <= 20 us.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/replay/InputSession.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr long kWindow = 60;   // frames: the busiest second
constexpr int kProbes = 3;
constexpr double kTargetUs = 20;

using Clock = std::chrono::steady_clock;
using game::replay::Recording;

// A world replaying a recording, the game without a bot.
struct Replaying {
  explicit Replaying(const Recording& rec) : world(), game(world, Config()), input(world) {
    input.Replay(rec);
    world.LoadSceneNow(rec.scene);
  }
  static game::GameConfig Config() {
    game::GameConfig c;
    c.headless = true;
    return c;
  }
  long frame() { return world.clock().frame(); }
  void Tick() { world.Tick(input.NextDt(kDt)); }
  bool Over() const { return input.Over(); }

  eng::World world;
  game::Game game;
  game::replay::InputSession input;
};

struct Busiest {
  Recording rec;
  long start = 0;      // first frame of the window (frames count from 1)
  double gameTime = 0; // game seconds at its start
  std::string error;
};

Recording RecordRoute(const std::string& route, std::string& error) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tick-bench-" + route + "-" + std::to_string(::getpid()) + ".rec");
  {
    eng::World world;
    game::GameConfig config;
    config.headless = true;
    config.autoplay = route;
    game::Game g(world, config);
    game::replay::InputSession input(world);
    const std::string scene = game::FirstSceneOfRoute(route);
    if (!input.Record(file.string(), game::replay::HeaderOf(world, 1, kDt, scene, "demo", 0), error)) return {};
    world.LoadSceneNow(scene);
    while (g.ExitCode() < 0 && world.clock().time() < 3600) world.Tick(kDt);
    input.Finish();
    if (g.ExitCode() != 0) error = "the " + route + " route did not finish";
  }
  auto rec = game::replay::LoadRecording(file.string(), error);
  std::filesystem::remove(file);
  return rec ? *rec : Recording{};
}

Busiest FindBusiest(const std::string& route) {
  Busiest b;
  b.rec = RecordRoute(route, b.error);
  if (!b.error.empty()) return b;
  // Fastest tick of each frame over the probes; frames after the operation
  // (the loading screen it leaves through) do not count.
  std::vector<double> best;
  long lastInScene = 0;
  for (int p = 0; p < kProbes; ++p) {
    Replaying run(b.rec);
    for (long f = 0; !run.Over(); ++f) {
      const auto t0 = Clock::now();
      run.Tick();
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      if (static_cast<size_t>(f) >= best.size()) best.push_back(us);
      else best[static_cast<size_t>(f)] = std::min(best[static_cast<size_t>(f)], us);
      if (run.world.sceneName() == b.rec.scene && !run.world.loadPending()) lastInScene = std::max(lastInScene, f);
    }
  }
  double window = 0, top = -1;
  for (long f = 0; f <= lastInScene; ++f) {
    window += best[static_cast<size_t>(f)];
    if (f >= kWindow) window -= best[static_cast<size_t>(f - kWindow)];
    if (f >= kWindow - 1 && window > top) {
      top = window;
      b.start = f - kWindow + 2;  // index f holds frame f + 1
    }
  }
  b.gameTime = static_cast<double>(b.start - 1) * kDt;
  return b;
}

double ThreadCpuUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

const Busiest& BusiestOf(const std::string& route) {
  static std::map<std::string, Busiest> found;
  auto it = found.find(route);
  if (it == found.end()) it = found.emplace(route, FindBusiest(route)).first;
  return it->second;
}

void BM_TickAtBusiest(benchmark::State& state, const std::string& route) {
  eng::Log::SetStderr(false);
  const Busiest& b = BusiestOf(route);
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  std::vector<double> us, cpu;
  std::unique_ptr<Replaying> run;
  for (auto _ : state) {
    if (!run || run->frame() + 1 >= b.start + kWindow) {
      run = std::make_unique<Replaying>(b.rec);
      while (run->frame() + 1 < b.start) run->Tick();
    }
    const double c0 = ThreadCpuUs();
    const auto t0 = Clock::now();
    run->Tick();
    const auto t1 = Clock::now();
    cpu.push_back(ThreadCpuUs() - c0);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(us.begin(), us.end());
  std::sort(cpu.begin(), cpu.end());
  const double median = us[us.size() / 2];
  state.counters["median_us"] = median;
  state.counters["p90_us"] = us[us.size() * 9 / 10];
  state.counters["max_us"] = us.back();
  // On a busy machine the wall clock counts time the thread waited for a core; this does not.
  state.counters["cpu_median_us"] = cpu[cpu.size() / 2];
  state.counters["at_game_s"] = b.gameTime;
  state.counters["target_us"] = kTargetUs;
  state.SetLabel(median <= kTargetUs ? "meets target" : "MISSES target");
  eng::Log::SetStderr(true);
}

BENCHMARK_CAPTURE(BM_TickAtBusiest, HandScene, std::string("hand"))
    ->UseManualTime()->Iterations(kWindow * 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TickAtBusiest, ArmScene, std::string("arm"))
    ->UseManualTime()->Iterations(kWindow * 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TickAtBusiest, AppendexScene, std::string("appendix"))
    ->UseManualTime()->Iterations(kWindow * 40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
