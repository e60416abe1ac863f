// The offscreen renderer draws a tiny world as the window would: pictures with
// tint, fills, mirroring and rotation, in canvas order, dimmed when a button
// cannot be clicked, clipped by masks and letterboxed; texts and particles too.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "frontend/Paths.h"
#include "TestPictures.h"

namespace {

namespace fs = std::filesystem;
using namespace fe_test;

// Each test builds a small scene under the root canvas, renders it offscreen and compares single
// pixels with hand-worked colours. The picture files are written once for the suite and shared,
// while the world, its root and the shot belong to one test. Data runs from Picture, which adds an
// object with an image, through Shoot, which renders the world as it stands, to At, which reads a
// pixel by canvas point. At reads the last shot, so Shoot must come first and must run again after
// any change to the world.
class OffscreenRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempFolder("fe_render_art");
    // Points into folder, which owns the path, so it can be used only while folder lives.
    art = &folder->path;
    ASSERT_TRUE(WritePicture(*art / "fe_red.png", kRed));
    ASSERT_TRUE(WritePicture(*art / "fe_white.png", kWhite));
    // The colours go top-left, top-right, bottom-left, bottom-right, so this one is green on the
    // left half and blue on the right.
    ASSERT_TRUE(WritePicture(*art / "fe_halves.png", kGreen, kBlue, kGreen, kBlue));
    ASSERT_TRUE(WritePicture(*art / "fe_quads.png", kRed, kGreen, kBlue, kWhite));
    // Larger than drawn: scaled down when drawn.
    ASSERT_TRUE(WritePicture(*art / "fe_white_big.png", kWhite, 160));
    ASSERT_TRUE(WritePicture(*art / "fe_quads_big.png", kRed, kGreen, kBlue, kWhite, 160));
    // The particle test names no picture of its own and expects this yellow.
    ASSERT_TRUE(WritePicture(*art / "star.png", kYellow));
    // The unnamed stream closes at the end of the statement, so the whole text is on disk before a
    // test reads it.
    std::ofstream(*art / "fe_broken.png") << "not a picture";
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  // 192x108: one window pixel is ten canvas px.
  void Shoot(int w = 192, int h = 108) {
    // A fresh renderer for each shot, so no picture or pixel of an earlier shot can carry over
    // into the next check.
    shot = std::make_unique<fe::Offscreen>(w, h, art->string(), fe::FindFont());
    ASSERT_TRUE(shot->ok());
    shot->Render(world);
  }
  // The pixel at a canvas point.
  fe::Rgba At(eng::Vec2 canvas) const {
    // Canvas points start at the centre with y up, window pixels at the top-left with y down. At
    // 192x108, canvas (400, 50) becomes pixel (96 + 40, 54 - 5) = (136, 49).
    const eng::Vec2 p = eng::Screen{shot->width(), shot->height()}.ToScreen(canvas);
    return shot->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The position is relative to the parent, or to the root canvas when none is given.
  eng::SceneObject& Picture(const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size, eng::SceneObject* parent = nullptr) {
    eng::SceneObject& o = world.Create(name, parent ? parent : root);
    o.SetAnchoredPosition(pos);
    o.size = size;
    world.Add<eng::Image>(o).sprite = eng::Sprite(sprite);
    return o;
  }
  eng::Image& ImageOf(eng::SceneObject& o) { return o.Need<eng::Image>(); }

  static inline TempFolder* folder = nullptr;
  static inline fs::path* art = nullptr;
  eng::World world;
  // Members are initialised in the order they are declared, so world has to stay above root.
  eng::SceneObject* root = &eng::MakeRootCanvas(world);
  std::unique_ptr<fe::Offscreen> shot;
};

// A macro, so that a failure is reported at the line of the test that used it. The pixel
// expression is evaluated once, and the margin of 3 levels absorbs rounding in blending and
// scaling.
#define EXPECT_RGB(px, R, G, B)              \
  do {                                       \
    const fe::Rgba p_ = (px);                \
    EXPECT_NEAR(p_.r, R, 3) << "red";        \
    EXPECT_NEAR(p_.g, G, 3) << "green";      \
    EXPECT_NEAR(p_.b, B, 3) << "blue";       \
  } while (0)

TEST_F(OffscreenRenderTest, ABackdropFillsTheCanvasAndTheBarsStayBlack) {
  Picture("Back", "fe_red", {0, 0}, {1920, 1080});
  // The scale is the smaller of 192/1920 and 216/1080, which is 0.1, so the canvas takes 108 of
  // the 216 rows and leaves a bar of 54 at each end. Rows 5 and 210 lie in the bars.
  Shoot(192, 216);  // a tall target: bars above and below the canvas
  EXPECT_RGB(shot->Pixel(96, 108), 255, 0, 0);
  EXPECT_RGB(shot->Pixel(96, 5), 0, 0, 0);
  EXPECT_RGB(shot->Pixel(96, 210), 0, 0, 0);
}

TEST_F(OffscreenRenderTest, TintAndAlphaBlendOverWhatIsBelow) {
  Picture("Back", "fe_red", {0, 0}, {1920, 1080});
  // White times the tint is pure blue; at half alpha over red it leaves 255 * 0.5 of each, hence
  // about (127, 0, 128).
  ImageOf(Picture("Glass", "fe_white", {0, 0}, {400, 400})).color = {0, 0, 1, 0.5f};
  eng::SceneObject& tilted = Picture("Tilted", "fe_white", {-600, 0}, {300, 300});
  tilted.localEuler.z = 30;  // drawn as triangles: the tint must hold there too
  ImageOf(tilted).color = {0, 0, 1, 0.5f};
  Shoot();
  EXPECT_RGB(At({0, 0}), 127, 0, 128);
  EXPECT_RGB(At({-600, 0}), 127, 0, 128);
  EXPECT_RGB(At({600, 0}), 255, 0, 0);
}

TEST_F(OffscreenRenderTest, CanvasSortOrderBeatsCreationOrderAndChildrenDrawOverParents) {
  // Without this order the later canvas could cover both probes: its left half would turn the
  // first green and its right half the second blue.
  root->Need<eng::Canvas>().sortingOrder = 5;
  eng::SceneObject& over = Picture("Over", "fe_red", {-300, 0}, {300, 300});
  Picture("Child", "fe_white", {600, 0}, {200, 200}, &over);  // at canvas (300, 0)
  eng::SceneObject& under = eng::MakeRootCanvas(world, "Under");  // made later, drawn first
  Picture("Halves", "fe_halves", {0, 0}, {800, 800}, &under);
  Shoot();
  EXPECT_RGB(At({-300, 0}), 255, 0, 0);
  EXPECT_RGB(At({300, 0}), 255, 255, 255);
  EXPECT_RGB(At({200, 300}), 0, 0, 255);  // the halves show where nothing covers them
}

TEST_F(OffscreenRenderTest, FillsKeepTheirShareOfThePicture) {
  // The bar spans -400 to 400 on both axes. Origin 1 with amount 0.25 keeps x from 200 to 400, so
  // 350 is lit and 100 is dark. Radial fills run clockwise from the top.
  struct Case {
    eng::FillMethod method;
    int origin;
    float amount;
    eng::Vec2 lit, dark;  // canvas points inside and outside the kept part
  } cases[] = {
      {eng::FillMethod::Horizontal, 0, 0.5f, {-200, 0}, {200, 0}},
      {eng::FillMethod::Horizontal, 1, 0.25f, {350, 0}, {100, 0}},
      {eng::FillMethod::Vertical, 0, 0.5f, {0, -200}, {0, 200}},
      {eng::FillMethod::Vertical, 1, 0.5f, {0, 200}, {0, -200}},
      {eng::FillMethod::Radial360, 0, 0.25f, {200, 200}, {-200, 200}},   // top-right quarter
      {eng::FillMethod::Radial360, 0, 0.75f, {-200, -200}, {-200, 200}}, // all but top-left
  };
  eng::SceneObject& bar = Picture("Bar", "fe_white", {0, 0}, {800, 800});
  // The bar is 80 window pixels wide in these shots, so the 160 pixel picture is halved on the
  // way; the kept part must be the same for both sources.
  for (const char* sprite : {"fe_white", "fe_white_big"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << sprite << " fill " << static_cast<int>(c.method) << " origin " << c.origin);
      eng::Image& img = ImageOf(bar);
      img.sprite = eng::Sprite(sprite);
      img.fillMethod = c.method;
      img.fillOrigin = c.origin;
      img.SetFillAmount(c.amount);
      Shoot();
      EXPECT_RGB(At(c.lit), 255, 255, 255);
      EXPECT_RGB(At(c.dark), 0, 0, 0);
    }
  }
  // The bar still has the last case's radial fill, so this checks that an empty fan draws nothing.
  ImageOf(bar).SetFillAmount(0);
  Shoot();
  EXPECT_RGB(At({0, 0}), 0, 0, 0);
}

TEST_F(OffscreenRenderTest, MirroredAndRotatedPicturesTurnOnTheWindow) {
  eng::SceneObject& o = Picture("Quads", "fe_quads", {0, 0}, {800, 800});
  // The colours are those expected on screen after the transform, not those in the file. A quarter
  // turn counter-clockwise brings the file's top-right green to the top-left and its bottom-right
  // white to the top-right.
  struct Case {
    eng::Vec2 scale;
    float rotation;
    SDL_Color topLeft, topRight;
  } cases[] = {
      {{1, 1}, 0, kRed, kGreen},
      {{-1, 1}, 0, kGreen, kRed},     // mirrored left to right
      {{1, -1}, 0, kBlue, kWhite},    // upside down
      {{1, 1}, 90, kGreen, kWhite},   // a quarter turn counter-clockwise
      {{1, 1}, 180, kWhite, kBlue},
      {{2, 2}, 45, kRed, kGreen},     // an eighth of a turn, drawn as triangles
  };
  for (const char* sprite : {"fe_quads", "fe_quads_big"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << sprite << " scale " << c.scale.x << "," << c.scale.y << " rotation " << c.rotation);
      ImageOf(o).sprite = eng::Sprite(sprite);
      o.localScale = {c.scale.x, c.scale.y, 1};
      o.localEuler.z = c.rotation;
      Shoot();
      // The usual probes do not work here: turned back by 45 degrees, (-200, 200) becomes about
      // (0, 283), right on the seam between the red and green quarters. The probes on the axes
      // fall well inside one quarter each.
      if (c.rotation == 45) {
        // The top-left quarter now points left, the top-right one straight up.
        EXPECT_RGB(At({-300, 0}), c.topLeft.r, c.topLeft.g, c.topLeft.b);
        EXPECT_RGB(At({0, 300}), c.topRight.r, c.topRight.g, c.topRight.b);
        continue;
      }
      EXPECT_RGB(At({-200, 200}), c.topLeft.r, c.topLeft.g, c.topLeft.b);
      EXPECT_RGB(At({200, 200}), c.topRight.r, c.topRight.g, c.topRight.b);
    }
  }
}

TEST_F(OffscreenRenderTest, AButtonThatCannotBeClickedIsDimmed) {
  eng::SceneObject& b = Picture("Tool", "fe_white", {0, 0}, {400, 400});
  eng::Button& button = world.Add<eng::Button>(b);
  Shoot();
  EXPECT_RGB(At({0, 0}), 255, 255, 255);
  // Only this flag changes between the two shots, so the drop from 255 to 140, a factor of about
  // 0.55, comes from the button's state.
  button.interactable = false;
  Shoot();
  EXPECT_RGB(At({0, 0}), 140, 140, 140);
}

TEST_F(OffscreenRenderTest, GroupAlphaAndMasksLimitWhatShows) {
  eng::SceneObject& faded = Picture("Faded", "fe_white", {-500, 0}, {300, 300});
  // The group sits on the same object as the image, so its alpha has to apply to that object's own
  // picture too.
  world.Add<eng::CanvasGroup>(faded).alpha = 0;
  eng::SceneObject& view = world.Create("View", root);
  view.SetAnchoredPosition({400, 0});
  view.size = {200, 200};
  // The view has no image, so white inside it can only come from the content. It spans x 300 to
  // 500 and y -100 to 100, while the content reaches from 0 to 800 and -400 to 400.
  world.Add<eng::RectMask>(view);
  Picture("Content", "fe_white", {0, 0}, {800, 800}, &view);
  Shoot();
  EXPECT_RGB(At({-500, 0}), 0, 0, 0);
  EXPECT_RGB(At({400, 50}), 255, 255, 255);
  EXPECT_RGB(At({400, 200}), 0, 0, 0);  // inside the content, outside the view
}

TEST_F(OffscreenRenderTest, AnImageWithoutASpriteIsAPlainColourAndMissingPicturesDrawNothing) {
  eng::SceneObject& shade = world.Create("Shade", root);
  shade.size = {400, 400};
  world.Add<eng::Image>(shade).color = {0, 1, 0, 1};
  // Two kinds of failure: this file was never written, while the broken one exists but cannot be
  // decoded. Both must leave the black background and let the rest of the scene draw.
  Picture("Gone", "fe_no_such_picture", {-600, 0}, {300, 300});
  Picture("Broken", "fe_broken", {600, 0}, {300, 300});
  Shoot();
  EXPECT_RGB(At({0, 0}), 0, 255, 0);
  EXPECT_RGB(At({-600, 0}), 0, 0, 0);
  EXPECT_RGB(At({600, 0}), 0, 0, 0);
}

TEST_F(OffscreenRenderTest, ParticlesDrawWhereTheyAreInTheWorld) {
  eng::SceneObject& o = world.Create("Burst", root);
  o.SetAnchoredPosition({-324, 216});  // world (-3, 2)
  auto& fx = world.Add<eng::ParticleEffect>(o);
  // With no speed and no gravity the particles stay at the emitter, and a lifetime of 10 far
  // outlasts the 0.01 step, so the probed spot is known.
  fx.speed = 0;
  fx.gravity = 0;
  fx.sizeScale = 4;
  fx.lifetime = 10;
  fx.Play();
  fx.Advance(0.01f);
  Shoot();
  EXPECT_RGB(At({-324, 216}), 255, 255, 0);
  // The emitter's point mirrored on both axes, which would light up if the signs were swapped.
  EXPECT_RGB(At({324, -216}), 0, 0, 0);
}

TEST_F(OffscreenRenderTest, TextsAreDrawnInTheirColourAndAlignment) {
  // Texts are skipped when there is no font, so there would be no ink to measure.
  if (fe::FindFont().empty()) GTEST_SKIP() << "Comic Neue Bold is not installed";
  eng::SceneObject& o = world.Create("Title", root);
  o.size = {1800, 600};
  auto& t = world.Add<eng::Text>(o);
  t.SetUtf8("HHH");
  t.fontSize = 200;  // narrower than a third of the rect
  t.color = {1, 1, 0, 1};
  // Yellow ink in the left, middle and right thirds of the text's rect.
  auto inkByThird = [&] {
    std::array<int, 3> ink{};
    for (int y = 0; y < shot->height(); ++y)
      for (int x = 0; x < shot->width(); ++x) {
        const fe::Rgba p = shot->Pixel(x, y);
        // At 384x216 the scale is 0.2, so the 1800 wide rect covers 360 pixels starting at x = 12.
        // Thus x = 132 gives third 1 and x = 252 gives third 2; the clamp keeps the margins in
        // range, as x = 383 would give 3.
        if (p.r > 200 && p.g > 200 && p.b < 60) ++ink[static_cast<size_t>(std::clamp((x - 12) * 3 / 360, 0, 2))];
      }
    return ink;
  };
  struct Case {
    eng::TextAlign align;
    std::array<bool, 3> inked;
  } cases[] = {
      {eng::TextAlign::Left, {true, false, false}},
      {eng::TextAlign::Center, {false, true, false}},
      {eng::TextAlign::Right, {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    t.align = c.align;
    Shoot(384, 216);
    const std::array<int, 3> ink = inkByThird();
    // More than 100 yellow pixels count as ink, so a few stray ones in another third do not fail
    // the case.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ink[i] > 100, c.inked[i]) << "third " << i << ": " << ink[i];
  }
  t.color.a = 0;
  Shoot(384, 216);
  EXPECT_EQ(inkByThird(), (std::array<int, 3>{}));
}

TEST_F(OffscreenRenderTest, ScreenshotsAreWrittenAsPng) {
  Picture("Back", "fe_red", {0, 0}, {1920, 1080});
  Shoot();
  const fs::path file = *art / "shot.png";
  ASSERT_TRUE(shot->SavePng(file.string()));
  // Reading the file back proves it is a real picture of the window's size, not the canvas's. The
  // loaded surface belongs to the test, which has to free it.
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 192);
  EXPECT_EQ(s->h, 108);
  SDL_FreeSurface(s);
  // Saving into a folder that does not exist must report failure through the return value.
  EXPECT_FALSE(shot->SavePng((*art / "no" / "such" / "dir.png").string()));
}

}  // namespace
