#include "frontend/TextureBank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/ui/Sprite.h"

namespace fe {

TextureBank::TextureBank(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

TextureBank::~TextureBank() {
  // Every texture is owned by byName_; the sprite slots only borrow them.
  for (auto& [name, pic] : byName_)
    if (pic.texture) SDL_DestroyTexture(pic.texture);
}

Picture TextureBank::LoadFile(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), IMG_GetError());
    return {};
  }
  Picture pic;
  pic.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  pic.w = surface->w;
  pic.h = surface->h;
  SDL_FreeSurface(surface);
  if (!pic.texture) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
  return pic;
}

int TextureBank::LoadAll() {
  namespace fs = std::filesystem;
  std::error_code ec;
  int loaded = 0;
  for (fs::directory_iterator it(artDir_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".png") continue;
    const std::string name = p.stem().string();
    if (byName_.count(name)) continue;
    Picture pic = LoadFile(p.string());
    if (pic.texture) ++loaded;
    byName_.emplace(name, pic);
  }
  if (ec) std::fprintf(stderr, "little-surgeon: cannot read the art folder %s (%s)\n", artDir_.c_str(), ec.message().c_str());
  return loaded;
}

const Picture* TextureBank::Find(int spriteId) {
  if (spriteId <= 0) return nullptr;
  if (static_cast<size_t>(spriteId) >= bySprite_.size()) bySprite_.resize(static_cast<size_t>(eng::Sprite::Count()) + 16);
  Slot& slot = bySprite_[static_cast<size_t>(spriteId)];
  if (slot.state == State::Unknown) {
    const std::string& name = eng::Sprite::NameOf(spriteId);
    if (auto it = byName_.find(name); it != byName_.end()) {
      slot.picture = it->second;  // a broken file was already named by LoadAll
    } else {
      const std::string path = artDir_ + "/" + name + ".png";
      if (std::filesystem::exists(path)) slot.picture = LoadFile(path);
      else std::fprintf(stderr, "little-surgeon: missing picture %s\n", path.c_str());
      byName_.emplace(name, slot.picture);
    }
    slot.state = slot.picture.texture ? State::Loaded : State::Missing;
  }
  return slot.state == State::Loaded ? &slot.picture : nullptr;
}

}  // namespace fe
