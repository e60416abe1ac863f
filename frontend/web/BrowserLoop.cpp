// The game's frame loop in a browser page: the page's requestAnimationFrame
// calls Frame(); one frame is the desktop window's frame (events, one tick,
// drawing), sized to the page's stage at the device's pixel ratio.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/PointerTargets.h"
#include "frontend/MixerBackend.h"
#include "frontend/Paths.h"
#include "frontend/PointerInput.h"
#include "frontend/Renderer.h"
#include "frontend/web/Browser.h"
#include "frontend/web/PageBridge.h"

namespace fe::web {

namespace {

constexpr double kMaxFrameDt = 0.1;
constexpr double kUploadBudget = 0.008;  // seconds of picture decoding and uploading a frame

struct Page {
  Page(eng::World& w, const Run& r) : world(w), run(r) {}
  eng::World& world;
  Run run;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> drawer;
  std::unique_ptr<MixerBackend> sound;
  PointerMapper pointer;
  int cssW = 0, cssH = 0, outW = 0, outH = 0;
  double ratio = 0;
  double last = 0;
  bool firstShown = false;
  eng::settings_file::Values flushed;
};

Page* current = nullptr;

// The browser keeps audio suspended until the first touch (the page resumes
// it then); channels started before keep their place and are heard from then on.
void OpenSound(Page& p) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    std::fprintf(stderr, "little-surgeon: no audio device (%s); playing silent\n", SDL_GetError());
    return;
  }
  p.sound = std::make_unique<MixerBackend>(p.run.clips);
  p.world.audio().SetBackend(p.sound.get());
}

// Follows the stage's size and the pixel ratio (rotation, zoom, another screen).
void FitStage(Page& p) {
  int w = 0, h = 0;
  double ratio = 1;
  page::ViewportSize(w, h, ratio);
  if (w == p.cssW && h == p.cssH && ratio == p.ratio) return;
  p.cssW = std::max(w, 1);
  p.cssH = std::max(h, 1);
  p.ratio = ratio;
  // With SDL_WINDOW_ALLOW_HIGHDPI the canvas gets css size x pixel ratio pixels.
  SDL_SetWindowSize(p.window, p.cssW, p.cssH);
  if (SDL_GetRendererOutputSize(p.renderer, &p.outW, &p.outH) != 0) {
    p.outW = p.cssW;
    p.outH = p.cssH;
  }
  // Pointer positions arrive in CSS px.
  p.world.screen() = eng::Screen{p.cssW, p.cssH};
}

// Settings changes reach IndexedDB right after the frame that made them.
void FlushChangedSettings(Page& p) {
  const auto& now = p.world.store().values();
  if (now == p.flushed) return;
  p.flushed = now;
  page::FlushStorage();
}

void End(Page& p, int code) {
  emscripten_cancel_main_loop();
  if (p.sound) Mix_HaltChannel(-1);
  page::GameEnded(code);
}

void Frame(void* arg) {
  Page& p = *static_cast<Page*>(arg);
  const double start = emscripten_get_now();
  FitStage(p);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    eng::PointerInput in;
    if (p.pointer.Map(e, p.cssW, p.cssH, in)) p.world.QueuePointer(in);
  }
  // With no threads to decode on, a scene that just came in waits (no tick, the
  // last frame stays) while its pictures come in a few milliseconds a frame.
  const eng::Screen screen{p.outW, p.outH};
  if (!p.drawer->PicturesReady(p.world, screen, kUploadBudget)) {
    p.last = emscripten_get_now();
    return;
  }
  const double real = p.last > 0 ? (start - p.last) / 1000 : 1.0 / 60;
  p.last = start;
  p.world.Tick(p.run.fixedDt ? *p.run.fixedDt : std::min(real, kMaxFrameDt));
  if (p.sound) p.sound->Pump();
  // A tick that loaded a scene draws nothing until that scene's pictures are in.
  const bool drew = p.drawer->PicturesReady(p.world, screen, kUploadBudget);
  if (drew) {
    p.drawer->Draw(p.world, screen);
    SDL_RenderPresent(p.renderer);
  }
  FlushChangedSettings(p);
  page::FrameWorked(emscripten_get_now() - start);
  if (drew && !p.firstShown) {
    p.firstShown = true;
    page::FirstFrameShown();
    // Making every clip takes a while; the browser holds sound back until the
    // first touch anyway, and loops already asked for start when it opens.
    OpenSound(p);
  }
  if (const int code = p.run.exitCode ? p.run.exitCode() : -1; code >= 0) return End(p, code);
  if (p.world.quitRequested()) End(p, 0);
}

}  // namespace

void RunBrowser(eng::World& world, const Run& run) {
  // Touches come as finger events only; the page keeps the browser from making mouse events of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  static Page p(world, run);
  current = &p;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "little-surgeon: no canvas (%s)\n", SDL_GetError());
    End(p, 1);
    emscripten_exit_with_live_runtime();
    __builtin_unreachable();
  }
  int w = 0, h = 0;
  double ratio = 1;
  page::ViewportSize(w, h, ratio);
  p.window = SDL_CreateWindow("Little Surgeon", 0, 0, std::max(w, 1), std::max(h, 1),
                              SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (p.window) p.renderer = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED);
  if (!p.renderer) {
    std::fprintf(stderr, "little-surgeon: no WebGL canvas (%s)\n", SDL_GetError());
    End(p, 1);
    emscripten_exit_with_live_runtime();
    __builtin_unreachable();
  }
  std::string font = TTF_Init() == 0 ? FindFont() : "";
  if (font.empty()) std::fprintf(stderr, "little-surgeon: no text rendering (%s)\n", TTF_GetError());
  // Pictures load when first drawn: a scene brings in only what it shows.
  p.drawer = std::make_unique<Renderer>(p.renderer, FindArtDir(), font);
  p.flushed = world.store().values();
  FitStage(p);
  emscripten_set_main_loop_arg(Frame, &p, 0, 1);
  __builtin_unreachable();
}

}  // namespace fe::web

namespace {

// Where an object is for a finger: its centre in CSS px, and whether a press
// there reaches it: on the canvas, and a button only while it can be clicked (for the page's
// tests and tools; -1 when there is no such active object).
bool Reaches(eng::SceneObject* hit, const eng::SceneObject* obj) {
  if (const auto* button = obj->Get<eng::Button>(); button && !button->Clickable()) return false;
  for (; hit; hit = hit->parent())
    if (hit == obj) return true;
  return false;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int ls_probe(const char* name, float* xy) {
  fe::web::Page* p = fe::web::current;
  if (!p) return -1;
  eng::SceneObject* obj = p->world.FindByName(name);
  if (!obj || !obj->activeInHierarchy()) return -1;
  const eng::Vec2 at = eng::CanvasCentre(*obj);
  const eng::Vec2 css = p->world.screen().ToScreen(at);
  xy[0] = css.x;
  xy[1] = css.y;
  const bool onCanvas = std::abs(at.x) <= eng::kCanvasWidth / 2 && std::abs(at.y) <= eng::kCanvasHeight / 2;
  return onCanvas && Reaches(p->world.pointer().Raycast(at), obj) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int ls_setting(const char* key) {
  return fe::web::current ? fe::web::current->world.store().GetInt(key) : -1;
}

}
