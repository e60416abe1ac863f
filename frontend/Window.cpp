// The game in a desktop window: events in, one world tick, drawing, screenshots
// and the exit rules of the command line.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "frontend/FrameStats.h"
#include "frontend/Frontend.h"
#include "frontend/MixerBackend.h"
#include "frontend/Paths.h"
#include "frontend/PointerInput.h"
#include "frontend/Renderer.h"
#include "frontend/ScreenChange.h"
#include "frontend/Screenshot.h"

namespace fe {

namespace {

constexpr double kMaxFrameDt = 0.1;
// Seconds of picture uploads a turn of the loop may spend while a scene's pictures come in.
constexpr double kUploadBudget = 0.008;

// Everything the window opened, closed in reverse on every way out.
struct Session {
  eng::World& world;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> drawer;
  std::unique_ptr<MixerBackend> sound;
  bool mixer = false, ttf = false;

  explicit Session(eng::World& w) : world(w) {}
  ~Session() {
    if (sound) world.audio().SetBackend(nullptr);
    sound.reset();
    if (mixer) Mix_CloseAudio();
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    SDL_Quit();
  }
};

// The rate the clips are made at (they share one), so the mixer needs no conversion.
int ClipRate(const std::vector<eng::AudioClip*>& clips) {
  for (const eng::AudioClip* c : clips)
    if (c && c->sampleRate > 0) return c->sampleRate;
  return 44100;
}

void OpenSound(Session& s, const std::vector<eng::AudioClip*>& clips) {
  // Every clip is mono: a mono mix keeps them at half the memory of stereo.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(ClipRate(clips), AUDIO_S16SYS, 1, 1024) != 0) {
    std::fprintf(stderr, "little-surgeon: no audio device (%s); playing silent\n", SDL_GetError());
    return;
  }
  s.mixer = true;
  s.sound = std::make_unique<MixerBackend>(clips);
  s.world.audio().SetBackend(s.sound.get());
}

void SetIcon(SDL_Window* window, const std::string& artDir) {
  if (artDir.empty()) return;
  const std::string path = artDir + "/app_icon.png";
  if (SDL_Surface* icon = IMG_Load(path.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  } else {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), IMG_GetError());
  }
}

void ToggleFullscreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL falls back to drivers that show nothing when there is no window system;
// a player would get an invisible game, so that counts as no display unless asked for.
bool InvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

// Seconds a frame should take when the renderer does not wait for the display.
double FramePeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int index = SDL_GetWindowDisplayIndex(window);
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate >= 30)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60;
}

// A GPU is there when the kernel has a render node for it. Without one, OpenGL
// runs on the CPU (llvmpipe): measured under Xvfb it costs more CPU per frame
// and about 60 MB more memory than SDL's own software renderer.
bool HasGpu() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;  // elsewhere the platform's own renderer is the one to use
#endif
}

// SDL_RENDER_DRIVER, when set, decides; else the GPU's renderer, else the software one.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  const bool software = asked ? SDL_strcasecmp(asked, "software") == 0 : !HasGpu();
  if (software) {
    // The software renderer's picture goes to the window as it is, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
  }
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

int RunWindow(eng::World& world, const Run& run, const FrameDt& frameDt) {
#ifdef __linux__
  // Without a desktop session SDL's probing only adds noise before failing;
  // a console session can still ask for a driver with SDL_VIDEODRIVER.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::fprintf(stderr, "little-surgeon: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless\n");
    return 1;
  }
  // An X session without Wayland: a failing X connection then says so, instead of SDL trying on.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "little-surgeon: no display (%s); run with --headless\n", SDL_GetError());
    return 1;
  }
  Session s(world);
  if (InvisibleDriver()) {
    std::fprintf(stderr, "little-surgeon: no display (no window system; SDL found only its %s driver); run with --headless\n",
                 SDL_GetCurrentVideoDriver());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (run.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  s.window = SDL_CreateWindow("Little Surgeon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
  if (!s.window) {
    std::fprintf(stderr, "little-surgeon: no display (%s); run with --headless\n", SDL_GetError());
    return 1;
  }
  s.renderer = CreateRenderer(s.window);
  if (!s.renderer) {
    std::fprintf(stderr, "little-surgeon: no display (%s); run with --headless\n", SDL_GetError());
    return 1;
  }
  OpenSound(s, run.clips);

  s.ttf = TTF_Init() == 0;
  std::string font = FindFont();
  if (!s.ttf) {
    std::fprintf(stderr, "little-surgeon: no text rendering (%s)\n", TTF_GetError());
    font.clear();
  }
  const std::string artDir = FindArtDir();
  SetIcon(s.window, artDir);
  s.drawer = std::make_unique<Renderer>(s.renderer, artDir, font);

  PointerMapper pointer;
  ScreenChange change;
  FrameStats stats;
  std::vector<bool> shot(run.screenshots.size(), false);
  const double period = FramePeriod(s.window);
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  int outW = 1280, outH = 720, winW = 1280, winH = 720;
  auto refreshSize = [&] {
    SDL_GetWindowSize(s.window, &winW, &winH);
    if (SDL_GetRendererOutputSize(s.renderer, &outW, &outH) != 0) {
      outW = winW;
      outH = winH;
    }
    world.screen() = eng::Screen{winW, winH};
  };
  refreshSize();

  auto seconds = [ticksPerSecond](Uint64 counter) {
    return static_cast<double>(counter) / static_cast<double>(ticksPerSecond);
  };
  int drawnScene = -1;
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      eng::PointerInput in;
      if (pointer.Map(e, winW, winH, in)) {
        world.QueuePointer(in);
        change.NoteInput(seconds(frameStart));
        continue;
      }
      if (e.type == SDL_QUIT) return 0;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
      if (e.type == SDL_WINDOWEVENT) change.Force();  // exposed, resized, shown: draw it again
      if (e.type == SDL_KEYDOWN && !e.key.repeat &&
          (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
        ToggleFullscreen(s.window);
    }

    // A scene that just came in shows its first frame once its pictures are in:
    // until then the world waits (no tick) and the last frame stays on screen,
    // while a few milliseconds of uploads are done a turn.
    if (!s.drawer->PicturesReady(world, eng::Screen{outW, outH}, kUploadBudget)) {
      stats.Frame(seconds(SDL_GetPerformanceCounter()) - seconds(frameStart), false, true, world.sceneName());
      SDL_WaitEventTimeout(nullptr, 1);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const double real = static_cast<double>(frameStart - last) / static_cast<double>(ticksPerSecond);
    last = frameStart;
    const double dt = run.fixedDt ? *run.fixedDt : std::min(real, kMaxFrameDt);
    world.Tick(frameDt ? frameDt(dt) : dt);
    if (s.sound) s.sound->Pump();

    const double now = world.clock().time();
    for (size_t i = 0; i < shot.size(); ++i)
      if (!shot[i] && now + 1e-9 >= run.screenshots[i].time) change.Force();
    const int scene = world.sceneId();
    // A tick that loaded a scene draws nothing until the scene's pictures are in.
    const bool ready = s.drawer->PicturesReady(world, eng::Screen{outW, outH}, kUploadBudget);
    const bool drew = ready && change.NeedsDraw(world, eng::Screen{outW, outH}, seconds(frameStart));
    if (drew) {
      const Uint64 drawStart = SDL_GetPerformanceCounter();
      s.drawer->Draw(world, eng::Screen{outW, outH}, change.whole() ? nullptr : &change.dirty());
      for (size_t i = 0; i < shot.size(); ++i) {
        if (shot[i] || now + 1e-9 < run.screenshots[i].time) continue;
        shot[i] = true;
        SaveRendererPng(s.renderer, outW, outH, run.screenshots[i].file);
      }
      SDL_RenderPresent(s.renderer);
      stats.drawSeconds += seconds(SDL_GetPerformanceCounter()) - seconds(drawStart);
    }
    stats.late = s.drawer->pictures().lateLoads();
    stats.Frame(seconds(SDL_GetPerformanceCounter()) - seconds(frameStart), drew, scene != drawnScene, world.sceneName());
    if (drew) drawnScene = scene;

    if (const int code = run.exitCode ? run.exitCode() : -1; code >= 0) return code;
    if (world.quitRequested()) return 0;
    if (run.quitAfter >= 0 && now + 1e-9 >= run.quitAfter) return 0;
    // Without a display that paces presents (vsync), and on frames not drawn,
    // sleep out the rest of the frame; input wakes the loop at once.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(ticksPerSecond);
    if (spent + 0.001 < period) SDL_WaitEventTimeout(nullptr, static_cast<int>((period - spent) * 1000));
  }
}

}  // namespace fe
