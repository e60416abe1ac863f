// Frames drawn by the front end at 1280x720 with SDL's software renderer
// (the slowest path a player can end up on): real scenes of the game, and a
// crowd of turned, mirrored and filled pictures that take the triangle path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "game/Game.h"

namespace {

void RenderScene(benchmark::State& state, const char* scene, double settle) {
  eng::Log::SetStderr(false);
  eng::World world;
  game::GameConfig config;
  config.headless = true;
  config.adsDemo = false;
  game::Game g(world, config);
  world.LoadSceneNow(scene);
  while (world.clock().time() < settle) world.Tick(1.0 / 60);
  fe::Offscreen shot(1280, 720);
  shot.Render(world);  // pictures load on first use; keep that out of the timing
  for (auto _ : state) {
    shot.Render(world);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  eng::Log::SetStderr(true);
}

void BM_SplashFrame(benchmark::State& state) { RenderScene(state, game::kFirstScene, 1); }
void BM_HandIntroFrame(benchmark::State& state) { RenderScene(state, "HandScene", 9); }
void BM_HandPlayFrame(benchmark::State& state) { RenderScene(state, "HandScene", 20); }

// state.range(0) pictures, every one turned, half mirrored, a third filled, plus a text and a burst.
void BM_TurnedCrowd(benchmark::State& state) {
  eng::World world;
  eng::SceneObject& root = eng::MakeRootCanvas(world);
  const char* art[] = {"star", "sparkle", "drop", "btn_play", "tool_slot"};
  for (int i = 0; i < state.range(0); ++i) {
    eng::SceneObject& o = world.Create("P", &root);
    o.SetAnchoredPosition({static_cast<float>(i * 37 % 1800 - 900), static_cast<float>(i * 53 % 1000 - 500)});
    o.size = {160, 160};
    o.localEuler.z = static_cast<float>(i * 17 % 360);
    if (i % 2) o.localScale = {-1, 1, 1};
    auto& img = world.Add<eng::Image>(o);
    img.sprite = eng::Sprite(art[i % 5]);
    if (i % 3 == 0) {
      img.fillMethod = eng::FillMethod::Radial360;
      img.SetFillAmount(0.6f);
    }
  }
  eng::SceneObject& label = world.Create("Label", &root);
  label.size = {1200, 200};
  world.Add<eng::Text>(label).SetUtf8("Let's make it better together!");
  eng::SceneObject& burst = world.Create("Burst", &root);
  auto& fx = world.Add<eng::ParticleEffect>(burst);
  fx.burst = eng::ParticleEffect::kMaxParticles;
  fx.lifetime = 100;
  fx.Play();
  fx.Advance(0.2f);
  fe::Offscreen shot(1280, 720);
  shot.Render(world);
  for (auto _ : state) {
    shot.Render(world);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandIntroFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandPlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedCrowd)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
