// How fast the headless game plays: --autoplay all (splash, menu, selection,
// every operation) in game seconds per wall second, at the default fixed dt of
// 1/60 s. In process, the frame loop alone (the game built beforehand); and the
// real binary end to end, start-up and clip synthesis included.
// Target: >= 2000 game seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchProcess.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr double kTarget = 2000;
using Clock = std::chrono::steady_clock;

void Verdict(benchmark::State& state, double speed) {
  state.counters["game_s_per_wall_s"] = speed;
  state.counters["target"] = kTarget;
  state.SetLabel(speed >= kTarget ? "meets target" : "MISSES target");
}

void BM_AutoplayAllLoop(benchmark::State& state) {
  eng::Log::SetStderr(false);
  double game = 0, wall = 0;
  for (auto _ : state) {
    eng::World world;
    game::GameConfig config;
    config.headless = true;
    config.autoplay = "all";
    game::Game g(world, config);
    world.LoadSceneNow(game::FirstSceneOfRoute("all"));
    const auto t0 = Clock::now();
    while (g.ExitCode() < 0 && world.clock().time() < 3600) world.Tick(kDt);
    const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(spent);
    if (g.ExitCode() != 0) {
      state.SkipWithError("the all route did not finish");
      break;
    }
    game += world.clock().time();
    wall += spent;
  }
  state.counters["route_game_s"] = game / static_cast<double>(state.iterations());
  Verdict(state, game / wall);
  eng::Log::SetStderr(true);
}
BENCHMARK(BM_AutoplayAllLoop)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_AutoplayAllBinary(benchmark::State& state) {
  const std::string bin = bench::GameBinary();
  if (bin.empty()) {
    state.SkipWithError(bench::NoBinaryMessage().c_str());
    return;
  }
  bench::TempDir data;
  const std::string log = data.path() + "/log.tsv";
  double wall = 0;
  for (auto _ : state) {
    const bench::Run run =
        bench::RunToEnd({bin, "--headless", "--autoplay", "all", "--data-dir", data.path(), "--log", log});
    state.SetIterationTime(run.seconds);
    if (run.exitCode != 0) {
      state.SkipWithError(("the game exited " + std::to_string(run.exitCode)).c_str());
      return;
    }
    wall += run.seconds;
  }
  const double game = bench::LastLogTime(log);
  state.counters["route_game_s"] = game;
  Verdict(state, game * static_cast<double>(state.iterations()) / wall);
}
BENCHMARK(BM_AutoplayAllBinary)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
