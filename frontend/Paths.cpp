/*
 * Finds the art, locale and font files by trying candidate paths in order and taking the first
 * that passes a check: a folder with a .png in it, a folder with a .mo in it, or an existing font
 * file. File system errors go into an error_code, so an unreadable or missing folder counts as a
 * miss and the search moves on instead of throwing. Results are not cached, so a call searches
 * again.
 */
#include "frontend/Paths.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fe {

namespace {

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Looks at the folder's own entries, not at subfolders, and the extension must be lower case.
bool HasPictures(const std::string& dir) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".png") return true;
  return false;
}

}  // namespace

std::string ExeDir() {
  char* base = SDL_GetBasePath();
  if (!base) return "";
  std::string dir = base;
  // SDL hands over ownership of the string, so it is freed once copied.
  SDL_free(base);
  return dir;
}

std::vector<std::string> ArtDirCandidates(const std::string& exeDir) {
  std::vector<std::string> dirs;
  // An empty variable counts as unset. A set one is tried first, but the other folders remain as
  // fallbacks.
  if (const char* env = std::getenv("LITTLE_SURGEON_ART"); env && *env) dirs.emplace_back(env);
  if (!exeDir.empty()) {
    // Plain joining works because exeDir ends with a slash.
    dirs.push_back(exeDir + "assets/art");
    dirs.push_back(exeDir + "../assets/art");
    dirs.push_back(exeDir + "../share/little-surgeon/art");
  }
#ifdef LS_BUILD_ART_DIR
  dirs.emplace_back(LS_BUILD_ART_DIR);
#endif
#ifdef LS_INSTALL_ART_DIR
  dirs.emplace_back(LS_INSTALL_ART_DIR);
#endif
  return dirs;
}

std::string FindArtDir() {
  const std::vector<std::string> dirs = ArtDirCandidates(ExeDir());
  // Normalising works on the text alone: /opt/game/bin/../assets/art becomes /opt/game/assets/art,
  // and links are not resolved.
  for (const std::string& d : dirs)
    if (HasPictures(d)) return std::filesystem::path(d).lexically_normal().string();
  std::fprintf(stderr, "little-surgeon: no pictures found (tried %s); drawing without them\n", Joined(dirs).c_str());
  return "";
}

std::string FindLocaleDir() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("LITTLE_SURGEON_LOCALE"); env && *env) dirs.emplace_back(env);
  // The last part of the art path is swapped, so /opt/game/assets/art gives
  // /opt/game/assets/locale.
  for (const std::string& art : ArtDirCandidates(ExeDir()))
    dirs.push_back((std::filesystem::path(art).parent_path() / "locale").string());
  std::error_code ec;
  for (const std::string& d : dirs)
    for (std::filesystem::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".mo") return std::filesystem::path(d).lexically_normal().string();
  return "";
}

std::vector<std::string> FontCandidates() {
  if (const char* env = std::getenv("LITTLE_SURGEON_FONT"); env && *env) return {env};
  return {
      "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
      "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
      "/usr/share/fonts/comic-neue/ComicNeue-Bold.otf",
      "/usr/share/fonts/OTF/ComicNeue-Bold.otf",
      "/usr/share/fonts/TTF/ComicNeue-Bold.ttf",
      "/usr/local/share/fonts/ComicNeue-Bold.otf",
      "/usr/local/share/fonts/ComicNeue-Bold.ttf",
  };
}

std::string FindFont() {
  const std::vector<std::string> paths = FontCandidates();
  std::error_code ec;
  for (const std::string& p : paths)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  std::fprintf(stderr, "little-surgeon: font Comic Neue Bold not found (tried %s; set LITTLE_SURGEON_FONT); texts are not drawn\n",
               Joined(paths).c_str());
  return "";
}

}  // namespace fe
