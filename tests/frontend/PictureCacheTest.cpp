// What the renderer keeps between frames: the pictures of the scene's plan,
// each from the size step that fits how it is drawn, and rasterised texts
// (reused while drawn, freed when not).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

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

TEST_F(PictureCacheTest, APlanHoldsItsScenesPicturesAndFreesTheRest) {
  fe::TextureBank bank(renderer, art.path.string());
  const eng::Sprite pic("fe_cache_pic"), other("fe_cache_other"), gone("fe_cache_gone");
  ASSERT_TRUE(WritePicture(art.path / "fe_cache_other.png", kBlue, 40));
  EXPECT_EQ(bank.Plan({{pic.id(), 100, 100}, {other.id(), 40, 40}, {gone.id(), 10, 10}}, 1), 2);
  const fe::Picture* p = bank.Find(pic.id());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->w, 100);
  EXPECT_TRUE(p->opaque);
  EXPECT_EQ(bank.Find(pic.id()), p);
  EXPECT_EQ(bank.Find(gone.id()), nullptr);  // named once by the plan, then quietly nothing
  EXPECT_EQ(bank.Find(eng::Sprite().id()), nullptr);
  EXPECT_EQ(bank.loadedCount(), 2u);
  EXPECT_EQ(bank.loadedBytes(), (100u * 100 + 40 * 40) * 4);
  // The next scene keeps what it shares and frees the rest; nothing is decoded twice.
  EXPECT_EQ(bank.Plan({{pic.id(), 100, 100}, {gone.id(), 10, 10}}, 1), 0);
  EXPECT_EQ(bank.loadedCount(), 1u);
  EXPECT_EQ(bank.lateLoads(), 0);
  // A picture the plan did not name still draws, and is counted as late.
  ASSERT_NE(bank.Find(other.id()), nullptr);
  EXPECT_EQ(bank.lateLoads(), 1);
}

TEST_F(PictureCacheTest, EachPictureComesFromTheSmallestStepNotSmallerThanDrawn) {
  ASSERT_TRUE(WritePicture(art.path / "fe_cache_pic@67.png", kRed, 67));
  ASSERT_TRUE(WritePicture(art.path / "fe_cache_pic@33.png", kRed, 34));
  const eng::Sprite pic("fe_cache_pic");
  struct Case {
    fe::PictureNeed need;
    float canvasScale;
    int width;
  } cases[] = {
      {{pic.id(), 30, 30, false}, 1, 34},       {{pic.id(), 35, 35, false}, 1, 34},  // a pixel short is rounding
      {{pic.id(), 36, 20, false}, 1, 67},       {{pic.id(), 67, 67, false}, 1, 67},
      {{pic.id(), 68, 68, false}, 1, 67},       {{pic.id(), 90, 60, false}, 1, 100},
      {{pic.id(), 300, 300, false}, 1, 100},    // beyond the largest step: the largest
      {{pic.id(), 90, 30, true}, 1, 34},        // kept to its aspect: fits by its height
      {{pic.id(), 90, 30, false}, 1, 100},      // stretched: both sides count
      {{pic.id(), 0, 0}, 2.0f / 3, 67},         // size unknown: the canvas scale decides
      {{pic.id(), 0, 0}, 1.0f / 3, 34},         {{pic.id(), 20, 20, true, true}, 2.0f / 3, 67},
  };
  for (const Case& c : cases) {
    fe::TextureBank bank(renderer, art.path.string());
    bank.Plan({c.need}, c.canvasScale);
    const fe::Picture* p = bank.Find(pic.id());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->w, c.width) << c.need.w << "x" << c.need.h << " at " << c.canvasScale;
  }
  // A new window size plans again and may change the step.
  fe::TextureBank bank(renderer, art.path.string());
  bank.Plan({{pic.id(), 60, 60}}, 1);
  EXPECT_EQ(bank.Find(pic.id())->w, 67);
  EXPECT_EQ(bank.Plan({{pic.id(), 95, 95}}, 1), 1);
  EXPECT_EQ(bank.Find(pic.id())->w, 100);
}

TEST_F(PictureCacheTest, AnUnreadablePictureIsNamedOnceAndDrawnAsNothing) {
  {
    std::ofstream broken(art.path / "fe_cache_broken.png");
    broken << "not a picture";
  }
  const eng::Sprite broken("fe_cache_broken");
  fe::TextureBank bank(renderer, art.path.string());
  testing::internal::CaptureStderr();
  bank.Plan({{broken.id(), 10, 10}}, 1);
  bank.Plan({{broken.id(), 10, 10}}, 1);
  EXPECT_EQ(bank.Find(broken.id()), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("fe_cache_broken.png"), std::string::npos) << err;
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
