#pragma once
// Tiny pictures written as PNG into a temporary art folder, so render tests
// know every pixel's colour.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fe_test {

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kYellow{255, 255, 0, 255};

// A square picture of `size` pixels, one colour per quarter: top-left,
// top-right, bottom-left, bottom-right.
inline bool WritePicture(const std::filesystem::path& file, SDL_Color tl, SDL_Color tr, SDL_Color bl, SDL_Color br,
                         int size = 8) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const int half = size / 2;
  const SDL_Color quarter[4] = {tl, tr, bl, br};
  for (int i = 0; i < 4; ++i) {
    SDL_Rect r{(i % 2) * half, (i / 2) * half, half, half};
    const SDL_Color c = quarter[i];
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  }
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

inline bool WritePicture(const std::filesystem::path& file, SDL_Color c, int size = 8) {
  return WritePicture(file, c, c, c, c, size);
}

// A folder of its own under the temporary directory, removed at the end.
struct TempFolder {
  explicit TempFolder(const std::string& tag)
      : path(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::filesystem::path path;
};

}  // namespace fe_test
