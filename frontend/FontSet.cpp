/*
 * Keeps a primary and a fallback font open at the size and outline last asked for, and tells which
 * of them has a character. Prepare opens the faces on first use and has to run before FaceOf,
 * since a face that is not open provides nothing.
 */
#include "frontend/FontSet.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fe {

// The order is the preference: FindFallbackFont takes the first path that is a regular file, so
// the environment variable wins.
std::vector<std::string> FallbackFontCandidates() {
  std::vector<std::string> paths;
  if (const char* env = std::getenv("LITTLE_SURGEON_FALLBACK_FONT"); env && *env) paths.emplace_back(env);
  for (const char* p : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                        "/usr/share/fonts/TTF/Comfortaa-Bold.ttf", "/usr/local/share/fonts/Comfortaa-Bold.ttf"})
    paths.emplace_back(p);
  return paths;
}

std::string FindFallbackFont() {
  std::error_code ec;
  for (const std::string& p : FallbackFontCandidates())
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return "";
}

FontSet::FontSet(std::string primaryPath, std::string fallbackPath)
    : paths_{std::move(primaryPath), std::move(fallbackPath)} {}

// Has to run before TTF_Quit, as faces cannot be closed after it.
FontSet::~FontSet() {
  for (TTF_Font* f : faces_)
    if (f) TTF_CloseFont(f);
}

bool FontSet::Open(int i, int px) {
  const auto k = static_cast<size_t>(i);
  if (faces_[k]) return true;
  // A failure is remembered, so the file is not tried again and the error is printed once.
  if (failed_[k] || paths_[k].empty()) return false;
  faces_[k] = TTF_OpenFont(paths_[k].c_str(), px);
  if (!faces_[k]) {
    failed_[k] = true;
    std::fprintf(stderr, "little-surgeon: cannot open font %s (%s)\n", paths_[k].c_str(), TTF_GetError());
    return false;
  }
  px_[k] = px;
  return true;
}

bool FontSet::Prepare(int px, int outline) {
  if (!Open(0, px)) return false;
  // The result is ignored because the fallback is optional.
  Open(1, px);
  for (size_t k = 0; k < 2; ++k) {
    if (!faces_[k]) continue;
    if (px_[k] != px) TTF_SetFontSize(faces_[k], px);
    if (outline_[k] != outline) TTF_SetFontOutline(faces_[k], outline);
    px_[k] = px;
    outline_[k] = outline;
  }
  return true;
}

bool FontSet::Provides(int face, char32_t cp) const {
  TTF_Font* f = faces_[static_cast<size_t>(face)];
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
}

// The primary is asked first, so the fallback serves only characters the primary lacks.
int FontSet::FaceOf(char32_t cp) {
  for (int i = 0; i < 2; ++i)
    if (Provides(i, cp)) return i;
  return kNone;
}

}  // namespace fe
