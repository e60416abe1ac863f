#pragma once
// Reads what a renderer drew (before it is presented) and writes it as PNG.
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace fe {

// False with one error line naming the file when reading or writing fails.
bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& file);
bool SaveSurfacePng(SDL_Surface* surface, const std::string& file);

}  // namespace fe
