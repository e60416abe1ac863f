// What the renderer keeps between frames: pictures loaded once, copies at the
// drawn size on the software renderer (within a per-frame budget, dropped when
// unused), and rasterised texts (reused while drawn, freed when not).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/ui/Sprite.h"
#include "frontend/Paths.h"
#include "frontend/TextCache.h"
#include "frontend/TextureBank.h"
#include "TestPictures.h"

namespace {

using namespace fe_test;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(WritePicture(art.path / "fe_cache_pic.png", kRed, 100));
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  TempFolder art{"fe_cache_art"};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(PictureCacheTest, PicturesLoadOnceAndMissingOnesStayMissing) {
  fe::TextureBank bank(renderer, art.path.string());
  EXPECT_EQ(bank.LoadAll(), 1);
  const eng::Sprite pic("fe_cache_pic"), gone("fe_cache_gone");
  const fe::Picture* p = bank.Find(pic.id());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->w, 100);
  EXPECT_TRUE(p->opaque);
  EXPECT_EQ(bank.Find(pic.id()), p);
  EXPECT_EQ(bank.Find(gone.id()), nullptr);
  EXPECT_EQ(bank.Find(gone.id()), nullptr);  // named once, then quietly nothing
  EXPECT_EQ(bank.Find(eng::Sprite().id()), nullptr);
}

TEST_F(PictureCacheTest, SizedCopiesAreKeptWhileDrawnAndMadeWithinABudget) {
  fe::TextureBank bank(renderer, art.path.string());
  ASSERT_TRUE(bank.keepsSizedCopies());
  const eng::Sprite sprite("fe_cache_pic");
  const fe::Picture& pic = *bank.Find(sprite.id());
  const fe::Picture& half = bank.AtSize(sprite.id(), pic, 50, 40);
  EXPECT_EQ(half.w, 50);
  EXPECT_EQ(half.h, 40);
  EXPECT_NE(half.texture, pic.texture);
  EXPECT_EQ(bank.AtSize(sprite.id(), pic, 50, 40).texture, half.texture);
  EXPECT_EQ(bank.AtSize(sprite.id(), pic, 100, 100).texture, pic.texture);  // its own size
  EXPECT_EQ(bank.AtSize(sprite.id(), pic, 300, 300).texture, pic.texture);  // far larger: scaled when drawn
  // A size that changes every frame (a tween) gets only a few new copies a frame.
  for (int w = 10; w < 30; ++w) bank.AtSize(sprite.id(), pic, w, w);
  EXPECT_EQ(bank.sizedCopies(), 6u);
  bank.EndFrame();
  // Drawn every frame, a copy stays; the rest go once they have not been drawn for a while.
  for (int frame = 0; frame < 100; ++frame) {
    bank.AtSize(sprite.id(), pic, 50, 40);
    bank.EndFrame();
  }
  EXPECT_EQ(bank.sizedCopies(), 1u);
}

TEST_F(PictureCacheTest, TextsAreRasterisedOnceWhileDrawnAndFreedAfter) {
  const std::string font = fe::FindFont();
  if (font.empty()) GTEST_SKIP() << "Comic Neue Bold is not installed";
  ASSERT_EQ(TTF_Init(), 0);
  {
    fe::TextCache texts(renderer, font);
    const std::u16string hello = u"Hello", other = u"Hello!";
    const fe::TextPicture* a = texts.Get(hello, 30, 0, eng::TextAlign::Center, false);
    ASSERT_NE(a, nullptr);
    SDL_Texture* first = a->fill;
    EXPECT_GT(a->w, 30);
    EXPECT_EQ(texts.Get(hello, 30, 0, eng::TextAlign::Center, false)->fill, first);
    EXPECT_EQ(texts.size(), 1u);
    // Another string, size or outline is another picture.
    texts.Get(other, 30, 0, eng::TextAlign::Center, false);
    texts.Get(hello, 31, 0, eng::TextAlign::Center, false);
    const fe::TextPicture* rim = texts.Get(hello, 30, 0, eng::TextAlign::Center, true);
    ASSERT_NE(rim, nullptr);
    EXPECT_NE(rim->outline, nullptr);
    EXPECT_GT(rim->ow, rim->w);
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts.Get(u"", 30, 0, eng::TextAlign::Center, false), nullptr);
    for (int frame = 0; frame < 200; ++frame) {
      texts.Get(hello, 30, 0, eng::TextAlign::Center, false);
      texts.EndFrame();
    }
    EXPECT_EQ(texts.size(), 1u);
  }
  TTF_Quit();
}

TEST_F(PictureCacheTest, WithoutAFontTextsAreSkipped) {
  fe::TextCache texts(renderer, "");
  EXPECT_FALSE(texts.HasFont());
  EXPECT_EQ(texts.Get(u"Hello", 30, 0, eng::TextAlign::Center, false), nullptr);
}

}  // namespace
