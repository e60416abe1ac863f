/*
 * Turns a text into positioned glyph runs and then into white surfaces. LayOutText tries sizes
 * from the requested one downwards; each try sets the faces to that size, splits the text into
 * words of single-face runs, measures them, wraps them greedily and places each run on its line's
 * baseline. DrawLayout later renders the chosen layout, run by run, into a fill and an optional
 * rim. Both work through the FontSet's current size and outline, so Prepare has to come before any
 * measuring or rendering. Runs remember their 16-bit range, which lets a partly typed text be
 * drawn without moving its letters.
 */
#include "frontend/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/FontSet.h"

namespace fe {

namespace {

// The lead byte tells the sequence length and each later byte carries six bits: U+0434 becomes
// 0xD0 0xB4.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The next character of a 16-bit text; a lone half of a pair (a half-typed
// text can end in one) reads as nothing.
char32_t NextChar(std::u16string_view s, size_t& i) {
  // Needs i < s.size(). Moves i by one unit, or by two for a whole pair: D83D DE00 gives 0x1F600.
  char32_t c = s[i++];
  if (c >= 0xD800 && c < 0xDC00 && i < s.size() && s[i] >= 0xDC00 && s[i] < 0xE000)
    return 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
  return (c >= 0xD800 && c < 0xE000) ? 0 : c;
}

struct Word {
  std::vector<GlyphRun> runs;  // x relative to the word's start
  int w = 0;
};

struct Paragraph {
  std::vector<Word> words;
};

std::vector<Paragraph> Split(FontSet& fonts, std::u16string_view text, int& missing, bool usedFace[2]) {
  std::vector<Paragraph> paragraphs(1);
  Word word;
  // Empty words are dropped, so repeated, leading and trailing spaces take no width.
  auto endWord = [&] {
    if (!word.runs.empty()) paragraphs.back().words.push_back(std::move(word));
    word = Word{};
  };
  bool gap = false;  // a left-out character ends the run: a run's units are contiguous
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t cp = NextChar(text, i);
    if (cp == 0) {
      gap = true;
      continue;
    }
    if (cp == u'\n') {
      endWord();
      paragraphs.emplace_back();
      continue;
    }
    if (cp == u' ' || cp == u'\t') {
      endWord();
      continue;
    }
    // Punctuation and digits stay in the face of the letters before them, so
    // "ладошка!" is one run: faces change only where a letter needs it.
    const bool neutral = cp < 0x80 && !std::isalpha(static_cast<int>(cp));
    // A word that opens with a digit or mark, as in "5ж", has no earlier run to follow, so FaceOf
    // chooses.
    const int face = neutral && !word.runs.empty() && fonts.Provides(word.runs.back().face, cp) ? word.runs.back().face
                                                                                             : fonts.FaceOf(cp);
    if (face == FontSet::kNone) {
      ++missing;
      gap = true;
      continue;
    }
    usedFace[face] = true;
    // ShownPart decodes a run's range again from the text. A run that spanned a left-out character
    // would bring it back there.
    if (word.runs.empty() || word.runs.back().face != face || gap) word.runs.push_back({face, "", 0, 0, at, at});
    gap = false;
    AppendUtf8(word.runs.back().utf8, cp);
    word.runs.back().end = i;
  }
  endWord();
  // Widths, and each run's place in its word.
  for (Paragraph& p : paragraphs)
    for (Word& w : p.words)
      for (GlyphRun& r : w.runs) {
        int rw = 0, rh = 0;
        // Measures at whatever size Prepare last set, so words from one try cannot be reused at
        // another size.
        TTF_SizeUTF8(fonts.face(r.face), r.utf8.c_str(), &rw, &rh);
        r.x = w.w;
        w.w += rw;
      }
  return paragraphs;
}

// One try at one size.
TextLayout LayOutAt(FontSet& fonts, std::u16string_view text, int px, int boxW, int boxH, eng::TextAlign align) {
  TextLayout out;
  out.px = px;
  // With no faces at this size the layout has no runs and counts as not fitting, so LayOutText
  // goes on to a smaller size.
  if (!fonts.Prepare(px, 0)) {
    out.fits = false;
    return out;
  }
  bool used[2] = {false, false};
  std::vector<Paragraph> paragraphs = Split(fonts, text, out.missingGlyphs, used);
  int space = 0;
  TTF_GlyphMetrics32(fonts.face(0), ' ', nullptr, nullptr, nullptr, nullptr, &space);
  int skip = TTF_FontLineSkip(fonts.face(0)), ascent = TTF_FontAscent(fonts.face(0));
  int height = TTF_FontHeight(fonts.face(0));
  // The second face widens the line spacing only when the text uses it.
  if (used[1]) {
    skip = std::max(skip, TTF_FontLineSkip(fonts.face(1)));
    ascent = std::max(ascent, TTF_FontAscent(fonts.face(1)));
    height = std::max(height, TTF_FontHeight(fonts.face(1)));
  }

  // Points into the paragraphs, which must stay unchanged until the runs are copied out.
  struct Line {
    std::vector<const Word*> words;
    int w = 0;
  };
  std::vector<Line> lines;
  for (const Paragraph& p : paragraphs) {
    // A paragraph without words still gets a line, so blank lines keep their height and there is
    // at least one line.
    lines.emplace_back();
    for (const Word& w : p.words) {
      Line& line = lines.back();
      // In a box of 100, a line of 60 with a space of 5 takes a word of 35 but not 36. A word
      // wider than the box gets a line to itself and makes the try fail.
      if (line.words.empty() || boxW <= 0 || line.w + space + w.w <= boxW) {
        line.w += (line.words.empty() ? 0 : space) + w.w;
        line.words.push_back(&w);
      } else {
        lines.push_back({{&w}, w.w});
      }
    }
  }
  for (const Line& l : lines) out.w = std::max(out.w, l.w);
  // Three lines with skip 20 and height 24 give 2 * 20 + 24 = 64.
  out.h = static_cast<int>(lines.size() - 1) * skip + height;
  out.fits = (boxW <= 0 || out.w <= boxW) && (boxH <= 0 || out.h <= boxH);

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    // Lines align against the widest line, not the box.
    int x = align == eng::TextAlign::Left ? 0 : align == eng::TextAlign::Right ? out.w - l.w : (out.w - l.w) / 2;
    for (const Word* w : l.words) {
      for (const GlyphRun& r : w->runs) {
        // Puts both faces on one baseline: with a line ascent of 30, a face whose ascent is 24
        // starts 6 pixels lower.
        const int y = static_cast<int>(li) * skip + ascent - TTF_FontAscent(fonts.face(r.face));
        out.runs.push_back({r.face, r.utf8, x + r.x, y, r.begin, r.end});
      }
      x += w->w + space;
    }
  }
  return out;
}

SDL_Surface* Blank(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0x00FFFFFF);
  return s;
}

// Lays white ink over white ink: alphas combine, the colour stays white, so
// the picture can be tinted when it is drawn.
void Ink(SDL_Surface* dst, SDL_Surface* glyphs, int x0, int y0) {
  SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  // Ink owns the glyph surface and frees it even when the conversion failed.
  SDL_FreeSurface(glyphs);
  if (!src) return;
  for (int y = 0; y < src->h; ++y) {
    const int dy = y0 + y;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int dx = x0 + x;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 sa = in[x] >> 24, da = out[dx] >> 24;
      if (sa == 0) continue;
      // Overlapping edges build up without passing 255: 128 over 128 gives 128 + 63 = 191.
      const Uint32 a = sa + da * (255 - sa) / 255;
      out[dx] = (a << 24) | 0xFFFFFF;
    }
  }
  SDL_FreeSurface(src);
}

// The part of a run that is shown: all of it, the typed units of it, or nothing.
std::string ShownPart(const GlyphRun& r, std::u16string_view text, size_t shown) {
  if (shown >= r.end) return r.utf8;
  std::string out;
  // Cutting the view at `shown` hides the second half of a split pair, so the pair stays undrawn
  // until both units are shown.
  for (size_t i = r.begin; i < shown && i < text.size();)
    if (const char32_t cp = NextChar(text.substr(0, shown), i)) AppendUtf8(out, cp);
  return out;
}

SDL_Surface* DrawRuns(FontSet& fonts, const TextLayout& layout, int w, int h, std::u16string_view text, size_t shown) {
  SDL_Surface* s = Blank(w, h);
  if (!s) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  for (const GlyphRun& r : layout.runs) {
    const std::string part = ShownPart(r, text, shown);
    if (part.empty()) continue;
    if (SDL_Surface* g = TTF_RenderUTF8_Blended(fonts.face(r.face), part.c_str(), white)) Ink(s, g, r.x, r.y);
  }
  return s;
}

}  // namespace

TextLayout LayOutText(FontSet& fonts, std::u16string_view text, int px, int boxW, int boxH, eng::TextAlign align) {
  // A px of 20 gives a floor of 12: the loop tries 20 to 13, and the last call returns 12 whether
  // it fits or not.
  const int floor = std::max(1, static_cast<int>(std::lround(static_cast<float>(px) * kFloorShare)));
  for (int size = px; size > floor; --size) {
    TextLayout l = LayOutAt(fonts, text, size, boxW, boxH, align);
    if (l.fits) return l;
  }
  return LayOutAt(fonts, text, std::min(px, floor), boxW, boxH, align);
}

TextSurfaces DrawLayout(FontSet& fonts, const TextLayout& layout, int outlinePx, std::u16string_view text,
                        size_t shownUnits) {
  TextSurfaces out;
  // The faces may have been set to another size since the layout was made.
  if (layout.w <= 0 || layout.runs.empty() || !fonts.Prepare(layout.px, 0)) return out;
  out.fill = DrawRuns(fonts, layout, layout.w, layout.h, text, shownUnits);
  if (outlinePx > 0 && out.fill && fonts.Prepare(layout.px, outlinePx)) {
    // An outlined glyph grows by outlinePx on each side, so the same run positions leave the rim
    // centred on the fill.
    out.outline = DrawRuns(fonts, layout, layout.w + 2 * outlinePx, layout.h + 2 * outlinePx, text, shownUnits);
    fonts.Prepare(layout.px, 0);
  }
  return out;
}

}  // namespace fe
