/*
 * Copies a renderer's pixels into a temporary surface and writes it as PNG, reporting a failure on
 * stderr and by returning false.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace fe {

bool SaveSurfacePng(SDL_Surface* surface, const std::string& file) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    std::fprintf(stderr, "little-surgeon: cannot write screenshot %s (%s)\n", file.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

// width and height must cover the renderer's whole output: the null rectangle below reads all of
// it, and SDL cannot tell how large the buffer is. The surface made here is freed on success and
// failure alike.
bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& file) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    std::fprintf(stderr, "little-surgeon: cannot write screenshot %s (%s)\n", file.c_str(), SDL_GetError());
    return false;
  }
  bool ok = false;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
    std::fprintf(stderr, "little-surgeon: cannot write screenshot %s (%s)\n", file.c_str(), SDL_GetError());
  else
    ok = SaveSurfacePng(shot, file);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace fe
