// Start-up and memory of the real binary. Cold start: a fresh process from
// launch until it has shown its first frame and left again (--quit-after 0
// stops right after the first frame), in a window (SDL software renderer on an
// X display, audio off) and headless. The disk cache is warm: the binary and
// art have been read before, as on a second launch. Memory: resident size
// 5 s into a window run from the splash, and the peak of a headless run of
// 5 game seconds. The window figures need an X display: $DISPLAY, else a
// private Xvfb; without either they are skipped, saying so.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchProcess.h"

namespace {

const std::vector<std::string> kWindowEnv = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};

bool NeedBinary(benchmark::State& state, std::string& bin) {
  bin = bench::GameBinary();
  if (bin.empty()) state.SkipWithError(bench::NoBinaryMessage().c_str());
  return !bin.empty();
}

const bench::Display& SharedDisplay() {
  static bench::Display display;
  return display;
}

bool NeedDisplay(benchmark::State& state, std::vector<std::string>& env) {
  const std::string& name = SharedDisplay().name();
  if (name.empty()) {
    state.SkipWithError("skipped: no X display (set DISPLAY or install Xvfb) for the window figures");
    return false;
  }
  env = kWindowEnv;
  env.push_back("DISPLAY=" + name);
  return true;
}

void ColdStart(benchmark::State& state, bool window) {
  std::string bin;
  std::vector<std::string> env;
  if (!NeedBinary(state, bin) || (window && !NeedDisplay(state, env))) return;
  bench::TempDir data;
  std::vector<std::string> args = {bin, "--quit-after", "0", "--data-dir", data.path()};
  if (!window) args.push_back("--headless");
  bench::RunToEnd(args, env);  // the first launch reads the files into the cache
  double total = 0;
  for (auto _ : state) {
    const bench::Run run = bench::RunToEnd(args, env);
    if (run.exitCode != 0) {
      state.SkipWithError(("the game exited " + std::to_string(run.exitCode)).c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    total += run.seconds;
  }
  state.counters["ms"] = total * 1000 / static_cast<double>(state.iterations());
}

void BM_ColdStartToFirstFrameWindow(benchmark::State& state) { ColdStart(state, true); }
void BM_ColdStartToFirstFrameHeadless(benchmark::State& state) { ColdStart(state, false); }
BENCHMARK(BM_ColdStartToFirstFrameWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToFirstFrameHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ResidentAfter5sWindow(benchmark::State& state) {
  std::string bin;
  std::vector<std::string> env;
  if (!NeedBinary(state, bin) || !NeedDisplay(state, env)) return;
  bench::TempDir data;
  long rss = 0, peak = 0;
  for (auto _ : state) {
    const bench::Run run = bench::RunAndSample({bin, "--quit-after", "6", "--data-dir", data.path()}, 5.0, env);
    if (run.exitCode != 0 || run.rssAtKb == 0) {
      state.SkipWithError(("the game exited " + std::to_string(run.exitCode) + " or could not be sampled").c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    rss = std::max(rss, run.rssAtKb);
    peak = std::max(peak, run.peakRssKb);
  }
  state.counters["rss_mb"] = static_cast<double>(rss) / 1024;
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_ResidentAfter5sWindow)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_PeakResident5sHeadless(benchmark::State& state) {
  std::string bin;
  if (!NeedBinary(state, bin)) return;
  bench::TempDir data;
  long peak = 0;
  for (auto _ : state) {
    const bench::Run run = bench::RunToEnd({bin, "--headless", "--quit-after", "5", "--data-dir", data.path()});
    if (run.exitCode != 0) {
      state.SkipWithError(("the game exited " + std::to_string(run.exitCode)).c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakRssKb);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_PeakResident5sHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
