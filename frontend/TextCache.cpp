#include "frontend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace fe {

namespace {

// Texts not drawn for this many frames give their textures back.
constexpr long kKeepFrames = 120;

uint64_t HashOf(const std::u16string& text, int px, int wrap, eng::TextAlign align, bool outline) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (char16_t c : text) mix(c);
  mix(static_cast<uint64_t>(px));
  mix(static_cast<uint64_t>(wrap));
  mix(static_cast<uint64_t>(align));
  mix(outline ? 1 : 0);
  return h;
}

int WrappedAlign(eng::TextAlign a) {
  switch (a) {
    case eng::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case eng::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case eng::TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Texture* ToTexture(SDL_Renderer* r, SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  entries_.reserve(64);
}

TextCache::~TextCache() {
  for (Entry& e : entries_) {
    if (e.picture.fill) SDL_DestroyTexture(e.picture.fill);
    if (e.picture.outline) SDL_DestroyTexture(e.picture.outline);
  }
  for (auto& [px, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* TextCache::FontOfSize(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), px);
  if (!font && !reportedFailure_) {
    std::fprintf(stderr, "little-surgeon: cannot open font %s (%s)\n", fontPath_.c_str(), TTF_GetError());
    reportedFailure_ = true;
  }
  fonts_.emplace(px, font);
  return font;
}

bool TextCache::Rasterise(Entry& e) {
  TTF_Font* font = FontOfSize(e.px);
  if (!font) return false;
  const std::string utf8 = eng::Utf16ToUtf8(e.text);
  const SDL_Color white{255, 255, 255, 255};
  TTF_SetFontWrappedAlign(font, WrappedAlign(e.align));
  e.picture.fill = ToTexture(renderer_, TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(e.wrap)));
  if (!e.picture.fill) return false;
  SDL_QueryTexture(e.picture.fill, nullptr, nullptr, &e.picture.w, &e.picture.h);
  if (e.outline) {
    const int outlinePx = std::max(1, e.px / 12);
    TTF_SetFontOutline(font, outlinePx);
    e.picture.outline = ToTexture(renderer_, TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(e.wrap > 0 ? e.wrap + 2 * outlinePx : 0)));
    TTF_SetFontOutline(font, 0);
    if (e.picture.outline) SDL_QueryTexture(e.picture.outline, nullptr, nullptr, &e.picture.ow, &e.picture.oh);
  }
  return true;
}

const TextPicture* TextCache::Get(const std::u16string& text, int px, int wrapPx, eng::TextAlign align, bool outline) {
  if (text.empty() || px <= 0 || !HasFont()) return nullptr;
  const uint64_t h = HashOf(text, px, wrapPx, align, outline);
  for (Entry& e : entries_) {
    if (e.hash == h && e.px == px && e.wrap == wrapPx && e.align == align && e.outline == outline && e.text == text) {
      e.lastUsed = frame_;
      return e.picture.fill ? &e.picture : nullptr;
    }
  }
  // A failed rasterise is kept too, so it is not retried every frame.
  entries_.push_back({h, text, px, wrapPx, align, outline, {}, frame_});
  Entry& e = entries_.back();
  return Rasterise(e) ? &e.picture : nullptr;
}

void TextCache::EndFrame() {
  for (size_t i = 0; i < entries_.size();) {
    Entry& e = entries_[i];
    if (frame_ - e.lastUsed > kKeepFrames) {
      if (e.picture.fill) SDL_DestroyTexture(e.picture.fill);
      if (e.picture.outline) SDL_DestroyTexture(e.picture.outline);
      if (&e != &entries_.back()) e = std::move(entries_.back());
      entries_.pop_back();
      continue;
    }
    ++i;
  }
  ++frame_;
}

}  // namespace fe
