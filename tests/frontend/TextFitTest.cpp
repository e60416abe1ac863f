// Texts in every language fit their boxes with every glyph drawn: the faces
// fall back per glyph run, and a text too big shrinks to a floor, then wraps.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "frontend/FontSet.h"
#include "frontend/Paths.h"
#include "frontend/RenderMath.h"
#include "frontend/TextLayout.h"
#include "game/lang/Languages.h"
#include "support/EveryText.h"

namespace {

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    ASSERT_FALSE(fe::FindFont().empty()) << "Comic Neue Bold is not installed (scripts/install-deps)";
    ASSERT_FALSE(fe::FindFallbackFont().empty()) << "Comfortaa Bold is not installed (scripts/install-deps)";
    fonts = std::make_unique<fe::FontSet>(fe::FindFont(), fe::FindFallbackFont());
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }
  fe::TextLayout Lay(const std::u16string& text, int px, int w, int h) {
    return fe::LayOutText(*fonts, text, px, w, h, eng::TextAlign::Center);
  }
  std::unique_ptr<fe::FontSet> fonts;
};

TEST_F(TextFitTest, EveryDrawnTextFitsItsBoxInEveryLanguage) {
  // The window sizes the game is seen at most: the canvas itself and 720p.
  const eng::Screen screens[] = {{1920, 1080}, {1280, 720}};
  int checked = 0;
  for (const game::Language& lang : game::Languages()) {
    testing_support::ForEveryText(lang.code, [&](const eng::World&, const testing_support::DrawnText& d) {
      for (const eng::Screen& screen : screens) {
        const float k = fe::PixelScale(fe::LocalToWindow(screen, d.object.WorldMatrix()));
        const int px = static_cast<int>(std::lround(d.text.fontSize * k));
        const int w = static_cast<int>(std::lround(d.object.size.x * k));
        const int h = static_cast<int>(std::lround(d.object.size.y * k));
        const fe::TextLayout l = fe::LayOutText(*fonts, d.text.text, px, w, h, d.text.align);
        const std::string where = std::string(lang.code) + " " + d.scene + " " + d.object.name + " \"" +
                                  d.text.Utf8() + "\" at " + std::to_string(screen.width);
        EXPECT_TRUE(l.fits) << where << ": " << l.w << "x" << l.h << " at " << l.px << " px in " << w << "x" << h;
        EXPECT_EQ(l.missingGlyphs, 0) << where;
        ++checked;
      }
    });
  }
  EXPECT_GT(checked, 11 * 2 * 30);
}

TEST_F(TextFitTest, LettersComicNeueLacksComeFromTheFallbackWithTheirPunctuation) {
  const fe::TextLayout ru = Lay(u"Привет, мир!", 44, 0, 0);
  ASSERT_EQ(ru.runs.size(), 2u);  // one run per word: the comma and "!" stay with their letters
  EXPECT_EQ(ru.runs[0].face, 1);
  EXPECT_EQ(ru.runs[1].face, 1);
  EXPECT_EQ(ru.runs[0].utf8, "Привет,");
  const fe::TextLayout tr = Lay(u"Doğru", 44, 0, 0);  // ğ alone is missing from Comic Neue
  ASSERT_EQ(tr.runs.size(), 3u);
  EXPECT_EQ(tr.runs[0].face, 0);
  EXPECT_EQ(tr.runs[1].face, 1);
  EXPECT_EQ(tr.runs[1].utf8, "ğ");
  EXPECT_EQ(tr.missingGlyphs, 0);
  EXPECT_EQ(Lay(u"Hello", 44, 0, 0).runs.size(), 1u);
}

TEST_F(TextFitTest, ACharacterNoFaceHasIsLeftOutAndCounted) {
  const fe::TextLayout l = Lay(u"a\u4E2Db", 44, 0, 0);  // a Chinese character: in neither face
  EXPECT_EQ(l.missingGlyphs, 1);
  ASSERT_EQ(l.runs.size(), 2u);  // the gap ends the run, so a run's units stay contiguous
  EXPECT_EQ(l.runs[0].utf8 + l.runs[1].utf8, "ab");
  EXPECT_GT(l.runs[1].x, l.runs[0].x);
}

TEST_F(TextFitTest, TooBigTextsShrinkToTheFloorThenWrapAndOverflowOnlyPastIt) {
  const std::u16string title = u"Wer braucht einen Doktor?";
  const fe::TextLayout wide = Lay(title, 72, 0, 0);
  // A one-line box a little narrower than the text: it shrinks and stays on one line.
  const fe::TextLayout shrunk = Lay(title, 72, wide.w * 9 / 10, wide.h);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.px, 72);
  EXPECT_GE(shrunk.px, static_cast<int>(72 * fe::kFloorShare));
  EXPECT_LE(shrunk.w, wide.w * 9 / 10);
  // A box of two lines keeps the size and wraps.
  const fe::TextLayout wrapped = Lay(title, 72, wide.w * 7 / 10, wide.h * 3);
  EXPECT_TRUE(wrapped.fits);
  EXPECT_EQ(wrapped.px, 72);
  EXPECT_GT(wrapped.h, wide.h);
  // Far too small: drawn at the floor size, and said not to fit.
  const fe::TextLayout over = Lay(title, 72, wide.w / 4, wide.h / 2);
  EXPECT_FALSE(over.fits);
  EXPECT_EQ(over.px, static_cast<int>(std::lround(72 * fe::kFloorShare)));
}

TEST_F(TextFitTest, ATypedPartIsDrawnWhereTheWholeTextLaysItsLetters) {
  const std::u16string speech = u"Ой-ой, ладошка поранена! Давай вылечим её вместе.";
  const fe::TextLayout l = Lay(speech, 44, 500, 300);
  ASSERT_GT(l.h, 60) << "wraps onto more lines";
  auto inkOf = [&](size_t shown) {
    const fe::TextSurfaces s = fe::DrawLayout(*fonts, l, 0, speech, shown);
    std::vector<Uint32> alpha;
    if (s.fill) {
      EXPECT_EQ(s.fill->w, l.w);
      EXPECT_EQ(s.fill->h, l.h);
      for (int y = 0; y < s.fill->h; ++y)
        for (int x = 0; x < s.fill->w; ++x)
          alpha.push_back(static_cast<const Uint32*>(s.fill->pixels)[y * s.fill->pitch / 4 + x] >> 24);
      SDL_FreeSurface(s.fill);
    }
    return alpha;
  };
  const std::vector<Uint32> whole = inkOf(speech.size()), half = inkOf(speech.size() / 2), none = inkOf(0);
  ASSERT_EQ(half.size(), whole.size());
  long halfInk = 0, wholeInk = 0;
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_LE(half[i], whole[i]) << "a typed letter is drawn where the whole text has none";
    halfInk += half[i];
    wholeInk += whole[i];
  }
  EXPECT_GT(halfInk, wholeInk / 4);
  EXPECT_LT(halfInk, wholeInk * 3 / 4);
  for (Uint32 a : none) EXPECT_EQ(a, 0u);
}

}  // namespace
