#include "frontend/TextureBank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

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
  IMG_Init(IMG_INIT_PNG);  // once here, so decoding threads find the loader ready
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

// A decoded picture in the layout the software renderer's quick blitters are made for.
struct Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string error;
};

namespace {

Decoded Decode(const std::string& path) {
  Decoded d;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    d.error = IMG_GetError();
    return d;
  }
  d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!d.surface) d.error = SDL_GetError();
  else d.opaque = IsOpaque(d.surface);
  return d;
}

}  // namespace

Picture TextureBank::Upload(const std::string& path, Decoded&& d) {
  if (!d.surface) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), d.error.c_str());
    return {};
  }
  Picture pic = MakeTexture(d.surface, sized_, d.opaque ? 1 : 0);
  if (!pic.texture) std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), SDL_GetError());
  return pic;
}

Picture TextureBank::LoadFile(const std::string& path) { return Upload(path, Decode(path)); }

int TextureBank::LoadAll() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(artDir_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".png" && !byName_.count(it->path().stem().string())) files.push_back(it->path());
  if (ec) std::fprintf(stderr, "little-surgeon: cannot read the art folder %s (%s)\n", artDir_.c_str(), ec.message().c_str());

  // Decoding is most of the start-up time and needs no renderer: spread it over the cores.
  std::vector<Decoded> decoded(files.size());
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (size_t w = 0; w < workers && w < files.size(); ++w)
    pool.emplace_back([&] {
      for (size_t i = next++; i < files.size(); i = next++) decoded[i] = Decode(files[i].string());
    });
  for (std::thread& t : pool) t.join();

  int loaded = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    Picture pic = Upload(files[i].string(), std::move(decoded[i]));
    if (pic.texture) ++loaded;
    byName_.emplace(files[i].stem().string(), pic);
  }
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
