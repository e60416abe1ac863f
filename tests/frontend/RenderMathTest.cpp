// The drawing geometry: letterboxing, fill boxes, the radial fan and the
// window corners of mirrored and rotated pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/RenderMath.h"

namespace {

using eng::FillMethod;
using eng::Vec2;

// These tests check the drawing geometry as plain numbers, without a window or renderer. They
// follow a picture's path to the screen: canvas to window, the part a fill keeps, then the corners
// of the placed rectangle. Expected points are worked out by hand or compared with the engine's
// own screen mapping. Local and canvas coordinates have y up and window coordinates y down, so
// many expected values change sign in y.
void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(CanvasToWindow, AgreesWithTheScreenOnEveryShapeOfWindow) {
  // The shapes cover an exact fit, bars on either side pair, and a tiny window whose scale is not
  // a round number. The last point below lies beyond the canvas edge at 960, where the mapping
  // must still hold.
  const eng::Screen screens[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2560, 1080}, {333, 77}};
  const Vec2 points[] = {{0, 0}, {-960, 540}, {960, -540}, {-35, 7}, {1660, -265}};
  for (const eng::Screen& s : screens) {
    const eng::Affine m = fe::CanvasToWindow(s);
    for (Vec2 p : points) ExpectNear(m.Apply(p), s.ToScreen(p), "canvas point");
  }
}

TEST(CanvasViewport, IsTheLetterboxedCanvas) {
  // The viewport is x, y, width, height. For 1280x1000 the scale is 2/3, so the canvas is 720 high
  // and (1000 - 720) / 2 = 140 is left above it.
  struct Case {
    eng::Screen screen;
    std::array<int, 4> viewport;
  } cases[] = {
      {{1280, 720}, {0, 0, 1280, 720}},
      {{1280, 1000}, {0, 140, 1280, 720}},   // bars above and below
      {{2000, 720}, {360, 0, 1280, 720}},    // bars left and right
  };
  for (const Case& c : cases) EXPECT_EQ(fe::CanvasViewport(c.screen), c.viewport) << c.screen.width << "x" << c.screen.height;
}

TEST(LocalToWindow, PlacesTheRootCanvasScaleOnTheWindow) {
  // An object at canvas (-35, 7) under the root canvas (1/108 world units per px).
  const eng::Affine root = eng::Affine::Trs({0, 0}, 0, {1 / eng::kPixelsPerUnit, 1 / eng::kPixelsPerUnit});
  const eng::Affine obj = root * eng::Affine::Trs({-35, 7}, 0, {1, 1});
  const eng::Affine m = fe::LocalToWindow({1280, 720}, obj);
  ExpectNear(m.Apply({0, 0}), {640 - 35 * 2.0f / 3, 360 - 7 * 2.0f / 3}, "centre");
  // The root's 1/108 scale must cancel out, leaving only the window scale of 2/3: 30 canvas px
  // become 20 window px.
  ExpectNear(m.Apply({30, 0}), {640 - 35 * 2.0f / 3 + 20, 360 - 7 * 2.0f / 3}, "30 px right");
}

TEST(FillBox, KeepsThePartTheFillNames) {
  // Boxes are x0, y0, x1, y1 as shares of the rect, with y counted from the bottom. Without a fill
  // method the amount is ignored; otherwise it is held to 0..1, so -1 gives a box of no width.
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    fe::UnitBox box;
  } cases[] = {
      {FillMethod::None, 0, 0.3f, {0, 0, 1, 1}},
      {FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},    // from the left
      {FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 1, 1}},    // from the right
      {FillMethod::Vertical, 0, 0.4f, {0, 0, 1, 0.4f}},        // from the bottom
      {FillMethod::Vertical, 1, 0.4f, {0, 0.6f, 1, 1}},        // from the top
      {FillMethod::Horizontal, 0, 1.5f, {0, 0, 1, 1}},         // clamped
      {FillMethod::Horizontal, 0, -1, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const fe::UnitBox b = fe::FillBox(c.method, c.origin, c.amount);
    EXPECT_NEAR(b.x0, c.box.x0, 1e-6f);
    EXPECT_NEAR(b.y0, c.box.y0, 1e-6f);
    EXPECT_NEAR(b.x1, c.box.x1, 1e-6f);
    EXPECT_NEAR(b.y1, c.box.y1, 1e-6f);
  }
  EXPECT_TRUE(fe::FillBox(FillMethod::Vertical, 0, 0).Empty());
}

// Adds up the triangles between the centre and each pair of neighbouring rim points. Clockwise
// triangles count as negative with y up, so the sum is negated; a fan wound the other way would
// come out negative. Fewer than two rim points give 0.
float FanArea(const fe::Fan& f) {
  float area = 0;
  for (int i = 0; i + 1 < f.count; ++i) {
    const Vec2 a = f.rim[static_cast<size_t>(i)] - Vec2{0.5f, 0.5f}, b = f.rim[static_cast<size_t>(i) + 1] - Vec2{0.5f, 0.5f};
    area += (a.x * b.y - a.y * b.x) / 2;
  }
  return -area;  // clockwise
}

TEST(RadialFan, AQuarterFromTheTopIsTheTopRightQuarter) {
  const fe::Fan f = fe::RadialFan(0, 0.25f);
  ASSERT_EQ(f.count, 3);
  ExpectNear(f.rim[0], {0.5f, 1}, "start at the top");
  ExpectNear(f.rim[1], {1, 1}, "top-right corner");
  ExpectNear(f.rim[2], {1, 0.5f}, "end at the right");
}

TEST(RadialFan, StartsAtTheOriginSideAndCoversItsShare) {
  const Vec2 starts[] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 0}, {0, 0.5f}};
  for (int origin = 0; origin < 4; ++origin) {
    // Eighths are used because there the share of the angle equals the share of the area: from a
    // side's middle to a corner is a triangle of 0.5 * 0.5 / 2 = 1/8. Between those steps the two
    // differ on a square.
    for (int eighths = 1; eighths <= 8; ++eighths) {
      const fe::Fan f = fe::RadialFan(origin, static_cast<float>(eighths) / 8);
      ExpectNear(f.rim[0], starts[origin], "start");
      EXPECT_NEAR(FanArea(f), static_cast<float>(eighths) / 8, 1e-4f) << "origin " << origin << " eighths " << eighths;
    }
  }
  EXPECT_EQ(fe::RadialFan(0, 0).count, 0);
  const fe::Fan full = fe::RadialFan(0, 1);
  // The start, the four corners and the start once more.
  EXPECT_EQ(full.count, 6);
  ExpectNear(full.rim[5], full.rim[0], "a full fan closes");
}

TEST(QuadCorners, MirroredPicturesSwapTheirSidesOnTheWindow) {
  // The rect runs from -50 to 50 and -25 to 25 about its pivot. Corner 0 is the picture's top-left
  // at (-50, 25), which lands on (450, 275); mirroring turns -50 into 50 and so 450 into 550.
  const fe::LocalRect r = fe::RectOf({100, 50}, {0.5f, 0.5f});
  const eng::Affine plain{1, 0, 0, -1, 500, 300};  // y flips: local y up, window y down
  const eng::Affine mirrored = plain * eng::Affine::Trs({0, 0}, 0, {-1, 1});
  const auto p = fe::QuadCorners(plain, r), m = fe::QuadCorners(mirrored, r);
  ExpectNear(p[0], {450, 275}, "picture top-left, on the window's left");
  ExpectNear(p[2], {550, 325}, "picture bottom-right");
  ExpectNear(m[0], {550, 275}, "mirrored: picture top-left on the window's right");
  ExpectNear(m[2], {450, 325}, "mirrored: picture bottom-right on the left");
  EXPECT_TRUE(fe::AxisAligned(mirrored));
  // Mirroring keeps the sides parallel to the window, but a 30 degree turn does not.
  EXPECT_FALSE(fe::AxisAligned(plain * eng::Affine::Trs({0, 0}, 30, {1, 1})));
}

TEST(QuadCorners, RotationTurnsAboutThePivot) {
  // Pivot at the bottom-left corner; a quarter turn counter-clockwise (y up).
  const fe::LocalRect r = fe::RectOf({100, 50}, {0, 0});
  // The turn is applied first and the flip to window coordinates second. Bottom-right (100, 0)
  // turns to (0, 100) and then lands on (500, 300 - 100).
  const eng::Affine m = eng::Affine{1, 0, 0, -1, 500, 300} * eng::Affine::Trs({0, 0}, 90, {1, 1});
  const auto q = fe::QuadCorners(m, r);
  ExpectNear(q[3], {500, 300}, "the pivot corner stays");
  ExpectNear(q[2], {500, 200}, "bottom-right swings up");
  ExpectNear(q[0], {450, 300}, "top-left swings left");
}

TEST(QuadCorners, AFillBoxCropsTheRect) {
  const fe::LocalRect r = fe::RectOf({200, 100}, {0.5f, 0.5f});
  // The kept box is 0.75 to 1 of a rect from -100 to 100, so x runs from 50 to 100. The identity
  // transform leaves y up, so the top stays positive.
  const auto q = fe::QuadCorners(eng::Affine{}, r, fe::FillBox(FillMethod::Horizontal, 1, 0.25f));
  ExpectNear(q[0], {50, 50}, "top-left of the kept quarter");
  ExpectNear(q[2], {100, -50}, "bottom-right");
}

TEST(PreserveAspect, FitsThePictureAndKeepsThePivotPoint) {
  const fe::LocalRect r = fe::RectOf({400, 100}, {0, 0.5f});
  // A 64x32 picture is twice as wide as high, so the height of 100 limits it and the width shrinks
  // from 400 to 200.
  const fe::LocalRect fit = fe::PreserveAspect(r, {0, 0.5f}, 64, 32);
  EXPECT_FLOAT_EQ(fit.w, 200);
  EXPECT_FLOAT_EQ(fit.h, 100);
  EXPECT_FLOAT_EQ(fit.x0, 0);  // pivot on the left edge stays there
  const fe::LocalRect tall = fe::PreserveAspect(fe::RectOf({100, 100}, {0.5f, 0.5f}), {0.5f, 0.5f}, 10, 40);
  EXPECT_FLOAT_EQ(tall.w, 25);
  // The width is 100 * 10 / 40 = 25, and a centred pivot puts half of it on the left.
  EXPECT_FLOAT_EQ(tall.x0, -12.5f);
}

TEST(PixelScale, IsTheMeanScale) {
  EXPECT_FLOAT_EQ(fe::PixelScale(eng::Affine{2, 0, 0, -2, 5, 5}), 2);
  // Neither the mirroring nor the turn may change the size or make it negative.
  EXPECT_NEAR(fe::PixelScale(eng::Affine::Trs({0, 0}, 40, {-3, 3})), 3, 1e-5f);
}

}  // namespace
