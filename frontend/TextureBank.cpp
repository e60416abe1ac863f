#include "frontend/TextureBank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/ui/Sprite.h"

namespace fe {

namespace {

// Sized copies not drawn for this many frames are dropped.
constexpr long kKeepFrames = 90;
// New sized copies per frame; beyond it (a picture whose size is being tweened) the scaled draw is used.
constexpr int kNewCopiesPerFrame = 6;

bool IsOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

void Free(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.source) SDL_FreeSurface(p.source);
  p = {};
}

}  // namespace

TextureBank::TextureBank(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {
  SDL_RendererInfo info;
  sized_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureBank::~TextureBank() {
  // byName_ owns the pictures; the sprite slots borrow them and own only their sized copies.
  for (Slot& s : bySprite_)
    for (Sized& c : s.sizes) Free(c.picture);
  for (auto& [name, pic] : byName_) Free(pic);
}

Picture TextureBank::MakeTexture(SDL_Surface* surface, bool keepSource, int knownOpaque) {
  Picture pic;
  pic.w = surface->w;
  pic.h = surface->h;
  pic.opaque = knownOpaque >= 0 ? knownOpaque == 1 : IsOpaque(surface);
  pic.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!pic.texture) {
    SDL_FreeSurface(surface);
    return {};
  }
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
  if (keepSource) pic.source = surface;
  else SDL_FreeSurface(surface);
  return pic;
}

Picture TextureBank::LoadFile(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // The software renderer's quick blitters are made for this layout.
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!surface) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), IMG_GetError());
    return {};
  }
  Picture pic = MakeTexture(surface, sized_);
  if (!pic.texture) std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), SDL_GetError());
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

const Picture& TextureBank::AtSize(int spriteId, const Picture& pic, int w, int h) {
  if (!sized_ || !pic.source || w <= 0 || h <= 0 || (w == pic.w && h == pic.h)) return pic;
  Slot& slot = bySprite_[static_cast<size_t>(spriteId)];
  for (Sized& c : slot.sizes)
    if (c.picture.w == w && c.picture.h == h) {
      c.lastUsed = frame_;
      return c.picture;
    }
  // Far larger than the source gains nothing over scaling when drawn.
  if (madeThisFrame_ >= kNewCopiesPerFrame || w > 2 * pic.w || h > 2 * pic.h) return pic;
  ++madeThisFrame_;
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return pic;
  SDL_SetSurfaceBlendMode(pic.source, SDL_BLENDMODE_NONE);
  if (SDL_SoftStretchLinear(pic.source, nullptr, copy, nullptr) != 0) {
    SDL_FreeSurface(copy);
    return pic;
  }
  Picture sized = MakeTexture(copy, false, pic.opaque ? 1 : 0);
  if (!sized.texture) return pic;
  slot.sizes.push_back({sized, frame_});
  return slot.sizes.back().picture;
}

void TextureBank::EndFrame() {
  for (Slot& s : bySprite_)
    for (size_t i = 0; i < s.sizes.size();) {
      if (frame_ - s.sizes[i].lastUsed > kKeepFrames) {
        Free(s.sizes[i].picture);
        s.sizes[i] = s.sizes.back();
        s.sizes.pop_back();
        continue;
      }
      ++i;
    }
  ++frame_;
  madeThisFrame_ = 0;
}

size_t TextureBank::sizedCopies() const {
  size_t n = 0;
  for (const Slot& s : bySprite_) n += s.sizes.size();
  return n;
}

}  // namespace fe
