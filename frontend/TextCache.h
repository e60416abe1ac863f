#pragma once
// Texts rasterised with SDL2_ttf, cached by (string, pixel size, box,
// alignment, outline) so a frame only rasterises texts that changed. Laying
// out (fallback faces, wrapping, shrinking to fit) is TextLayout's. Texts are
// rendered white and tinted when drawn, so a colour fade costs nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "frontend/FontSet.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fe {

struct TextPicture {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // set when the text asked for an outline
  int w = 0, h = 0;                // of the fill, window pixels
  int ow = 0, oh = 0;              // of the outline; drawn centred on the fill
};

class TextCache {
 public:
  // An empty font path means no font was found: texts are then not drawn.
  TextCache(SDL_Renderer* renderer, std::string fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool HasFont() const { return !fontPath_.empty(); }
  // Null for an empty text, a missing font or a failed rasterise. The pointer
  // stays valid until the next Get or EndFrame. The box is wrapPx x boxPx
  // (0: unbounded); a text too big for it is drawn smaller. Only the first
  // `shownUnits` 16-bit units of the text are drawn, where it was laid out.
  static constexpr size_t kWholeText = static_cast<size_t>(-1);
  const TextPicture* Get(const std::u16string& text, int px, int wrapPx, eng::TextAlign align, bool outline,
                         int boxPx = 0, size_t shownUnits = kWholeText);
  // Frees texts not drawn for a while (called once a frame).
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t hash;
    std::u16string text;
    int px, wrap, box;
    size_t shown;
    eng::TextAlign align;
    bool outline;
    TextPicture picture;
    long lastUsed;
  };
  bool Rasterise(Entry& e);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::unique_ptr<FontSet> fonts_;
  std::vector<Entry> entries_;
  long frame_ = 0;
};

}  // namespace fe
