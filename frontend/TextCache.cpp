/*
 * Keeps rendered texts as textures so that an unchanged text is laid out and drawn once rather
 * than every frame. Get searches entries_ and on a miss adds an entry and has Rasterise fill it;
 * EndFrame, due once per frame after the drawing, drops old entries and advances frame_. A
 * returned pointer looks into entries_, so use it before the next Get or EndFrame, which may move
 * entries.
 */
#include "frontend/TextCache.h"

#include <SDL.h>

#include <algorithm>

#include "frontend/TextLayout.h"

namespace fe {

namespace {

// Texts not drawn for this many frames give their textures back.
constexpr long kKeepFrames = 120;

uint64_t HashOf(const std::u16string& text, int px, int wrap, int box, size_t shown, eng::TextAlign align,
                bool outline) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (char16_t c : text) mix(c);
  mix(static_cast<uint64_t>(px));
  mix(static_cast<uint64_t>(wrap));
  mix(static_cast<uint64_t>(box));
  mix(static_cast<uint64_t>(shown));
  mix(static_cast<uint64_t>(align));
  mix(outline ? 1 : 0);
  return h;
}

// Takes ownership of s and frees it even when no texture could be made; a null surface gives a
// null texture.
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

// fonts_ is built from the member fontPath_ because the parameter has already been moved from.
TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)), fonts_(std::make_unique<FontSet>(fontPath_, FindFallbackFont())) {
  entries_.reserve(64);
}

TextCache::~TextCache() {
  for (Entry& e : entries_) {
    if (e.picture.fill) SDL_DestroyTexture(e.picture.fill);
    if (e.picture.outline) SDL_DestroyTexture(e.picture.outline);
  }
}

bool TextCache::Rasterise(Entry& e) {
  const TextLayout layout = LayOutText(*fonts_, e.text, e.px, e.wrap, e.box, e.align);
  // The outline grows with the size in the layout: 48 px gives 4, and 10 px still gives 1.
  const int outlinePx = e.outline ? std::max(1, layout.px / 12) : 0;
  const TextSurfaces s = DrawLayout(*fonts_, layout, outlinePx, e.text, e.shown);
  e.picture.fill = ToTexture(renderer_, s.fill);
  e.picture.outline = ToTexture(renderer_, s.outline);
  if (!e.picture.fill) return false;
  SDL_QueryTexture(e.picture.fill, nullptr, nullptr, &e.picture.w, &e.picture.h);
  if (e.picture.outline) SDL_QueryTexture(e.picture.outline, nullptr, nullptr, &e.picture.ow, &e.picture.oh);
  return true;
}

const TextPicture* TextCache::Get(const std::u16string& text, int px, int wrapPx, eng::TextAlign align, bool outline,
                                  int boxPx, size_t shownUnits) {
  if (text.empty() || shownUnits == 0 || px <= 0 || !HasFont()) return nullptr;
  const uint64_t h = HashOf(text, px, wrapPx, boxPx, shownUnits, align, outline);
  for (Entry& e : entries_) {
    // The hash is a quick filter; comparing every field keeps two texts with equal hashes apart.
    if (e.hash == h && e.px == px && e.wrap == wrapPx && e.box == boxPx && e.shown == shownUnits && e.align == align &&
        e.outline == outline && e.text == text) {
      e.lastUsed = frame_;
      return e.picture.fill ? &e.picture : nullptr;
    }
  }
  // A failed rasterise is kept too, so it is not retried every frame.
  entries_.push_back({h, text, px, wrapPx, boxPx, shownUnits, align, outline, {}, frame_});
  Entry& e = entries_.back();
  return Rasterise(e) ? &e.picture : nullptr;
}

void TextCache::EndFrame() {
  for (size_t i = 0; i < entries_.size();) {
    Entry& e = entries_[i];
    // An entry last used in frame 10 survives the end of frame 130 and goes at the end of frame
    // 131.
    if (frame_ - e.lastUsed > kKeepFrames) {
      if (e.picture.fill) SDL_DestroyTexture(e.picture.fill);
      if (e.picture.outline) SDL_DestroyTexture(e.picture.outline);
      // The last entry fills the gap, and i stays put so that the moved entry is checked too.
      if (&e != &entries_.back()) e = std::move(entries_.back());
      entries_.pop_back();
      continue;
    }
    ++i;
  }
  ++frame_;
}

}  // namespace fe
