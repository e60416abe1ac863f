/*
 * Draws a world into an ARGB surface in memory and reads pixels or a PNG back from it. The
 * constructor builds the surface, then its software renderer, then the drawer; a failed step
 * returns early and leaves the drawer null, which is what ok() tests. Render must come before
 * Pixel or SavePng for them to show a world.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Paths.h"
#include "frontend/Renderer.h"
#include "frontend/Screenshot.h"

namespace fe {

struct Offscreen::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> drawer;
  bool ttf = false;

  // Copes with a half-built Impl, since the constructor can return after any step.
  ~Impl() {
    drawer.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (ttf) TTF_Quit();
  }
};

Offscreen::Offscreen(int width, int height, const std::string& artDir, const std::string& fontPath)
    : impl_(std::make_unique<Impl>()) {
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "little-surgeon: offscreen size %dx%d is not a picture size\n", width, height);
    return;
  }
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    std::fprintf(stderr, "little-surgeon: cannot make an offscreen picture (%s)\n", SDL_GetError());
    return;
  }
  impl_->ttf = TTF_Init() == 0;
  std::string font = fontPath.empty() ? FindFont() : fontPath;
  // Missing text support is not fatal: the font path is emptied and pictures are still drawn.
  if (!impl_->ttf) {
    std::fprintf(stderr, "little-surgeon: no text rendering (%s)\n", TTF_GetError());
    font.clear();
  }
  impl_->drawer = std::make_unique<Renderer>(impl_->renderer, artDir.empty() ? FindArtDir() : artDir, font);
}

Offscreen::~Offscreen() = default;

bool Offscreen::ok() const { return impl_->drawer != nullptr; }
int Offscreen::width() const { return impl_->surface ? impl_->surface->w : 0; }
int Offscreen::height() const { return impl_->surface ? impl_->surface->h : 0; }

void Offscreen::Render(const eng::World& world) {
  if (!ok()) return;
  impl_->drawer->Draw(world, eng::Screen{width(), height()});
  // SDL queues drawing commands, so without the flush the surface could lack the latest ones when
  // its pixels are read.
  SDL_RenderFlush(impl_->renderer);
}

Rgba Offscreen::Pixel(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  Uint32 v = 0;
  // Rows are pitch bytes apart, which may be more than width times 4, and a pixel takes 4 bytes.
  SDL_memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Rgba p;
  SDL_GetRGBA(v, s->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

bool Offscreen::SavePng(const std::string& file) const {
  if (!ok()) {
    std::fprintf(stderr, "little-surgeon: cannot write screenshot %s (no offscreen picture)\n", file.c_str());
    return false;
  }
  return SaveSurfacePng(impl_->surface, file);
}

bool SaveHeadlessScreenshot(const eng::World& world, const std::string& file, int width, int height) {
  static std::unique_ptr<Offscreen> shooter;
  // The picture is kept between calls. Another size builds a new Offscreen, with a drawer that
  // starts afresh.
  if (!shooter || shooter->width() != width || shooter->height() != height)
    shooter = std::make_unique<Offscreen>(width, height);
  shooter->Render(world);
  return shooter->SavePng(file);
}

}  // namespace fe
