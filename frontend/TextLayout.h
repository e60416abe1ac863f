#pragma once
// Lays a text out in its box and draws it: words wrap at the box's width, and
// a text too big for the box shrinks, down to a floor size, until it fits.
// Each word is cut into runs of the face that has its characters, so a
// Cyrillic or Turkish letter Comic Neue lacks comes from the fallback face and
// nothing is ever drawn as a missing-glyph box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

struct SDL_Surface;

namespace fe {

class FontSet;

// The smallest size a text may shrink to, as a share of the size it asked for.
inline constexpr float kFloorShare = 0.6f;

struct GlyphRun {
  int face = 0;
  std::string utf8;
  int x = 0, y = 0;          // top left in the picture
  size_t begin = 0, end = 0;  // the 16-bit units of the text it draws
};

struct TextLayout {
  int px = 0;           // the size chosen
  int w = 0, h = 0;     // of the picture
  std::vector<GlyphRun> runs;
  bool fits = true;     // false: even the floor size overflows the box (drawn anyway)
  int missingGlyphs = 0;  // characters no face has; left out
};

// Box sizes in the same pixels as `px`; 0 leaves that side unbounded.
TextLayout LayOutText(FontSet& fonts, std::u16string_view text, int px, int boxW, int boxH, eng::TextAlign align);

struct TextSurfaces {
  SDL_Surface* fill = nullptr;     // white on transparent, layout.w x layout.h
  SDL_Surface* outline = nullptr;  // the rim, 2 * outlinePx larger each way (when outlinePx > 0)
};
// The caller frees both surfaces. With `shownUnits`, only the glyphs of the
// first units of `text` (the laid-out text) are drawn, each in its place.
TextSurfaces DrawLayout(FontSet& fonts, const TextLayout& layout, int outlinePx, std::u16string_view text = {},
                        size_t shownUnits = static_cast<size_t>(-1));

}  // namespace fe
