/*
 * Computes the transforms, boxes and fans that drawing needs, as pure functions without shared
 * state. Transforms are composed right to left, from an object's local px through canvas px to
 * window pixels, and the box and fan functions work in the unit square of a picture until
 * QuadCorners or the caller scales them to a rect.
 */
#include "frontend/RenderMath.h"

#include <algorithm>
#include <cmath>

namespace fe {

eng::Affine CanvasToWindow(const eng::Screen& screen) {
  const float s = screen.ScaleFactor();
  const eng::Vec2 o = screen.Offset();
  // The negative y scale turns y-up into y-down; the canvas origin lands half a canvas in from the
  // offset, so the canvas's top edge falls on o.y.
  return {s, 0, 0, -s, eng::kCanvasWidth / 2 * s + o.x, eng::kCanvasHeight / 2 * s + o.y};
}

eng::Affine LocalToWindow(const eng::Screen& screen, const eng::Affine& objectWorld) {
  const eng::Affine unitsToPx{eng::kPixelsPerUnit, 0, 0, eng::kPixelsPerUnit, 0, 0};
  return CanvasToWindow(screen) * unitsToPx * objectWorld;
}

std::array<int, 4> CanvasViewport(const eng::Screen& screen) {
  const float s = screen.ScaleFactor();
  const eng::Vec2 o = screen.Offset();
  const int x = static_cast<int>(std::lround(o.x)), y = static_cast<int>(std::lround(o.y));
  // The size is the distance between rounded edges. An offset of 10.4 and a width of 100.3 end at
  // 110.7, so x is 10 and w is 101, where rounding the width alone would give 100.
  return {x, y, static_cast<int>(std::lround(o.x + eng::kCanvasWidth * s)) - x,
          static_cast<int>(std::lround(o.y + eng::kCanvasHeight * s)) - y};
}

UnitBox FillBox(eng::FillMethod method, int origin, float amount) {
  const float f = eng::Clamp(amount, 0, 1);
  switch (method) {
    case eng::FillMethod::Horizontal:
      // Origin 1 keeps the right part: an amount of 0.25 gives x from 0.75 to 1.
      return origin == 1 ? UnitBox{1 - f, 0, 1, 1} : UnitBox{0, 0, f, 1};
    case eng::FillMethod::Vertical:
      return origin == 1 ? UnitBox{0, 1 - f, 1, 1} : UnitBox{0, 0, 1, f};
    case eng::FillMethod::None:
    case eng::FillMethod::Radial360:
      break;
  }
  return {};
}

namespace {

// The rim point of the unit square in the direction `turns` (clockwise from top).
eng::Vec2 RimPoint(float turns) {
  const float a = turns * 2 * 3.14159265358979f;
  const float dx = std::sin(a), dy = std::cos(a);
  // Stretches the direction until its longer component is 0.5. At 1/8 of a turn both are about
  // 0.707, which gives the corner (1, 1).
  const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * k, 0.5f + dy * k};
}

}  // namespace

Fan RadialFan(int origin, float amount) {
  Fan fan;
  const float f = eng::Clamp(amount, 0, 1);
  if (f <= 0) return fan;
  // Wraps the origin into 0..3, negative values included: -1 becomes 3, which starts at 0.75 of a
  // turn.
  const float start = static_cast<float>(((origin % 4) + 4) % 4) / 4;
  // The start, up to four corners and the end make at most 6 points, which is the size of rim.
  // Half a turn from the top has points at 0, 1/8, 3/8 and 1/2, so three triangles.
  fan.rim[static_cast<size_t>(fan.count++)] = RimPoint(start);
  // The corners the sweep passes, at 1/8, 3/8, 5/8 and 7/8 of a turn from any side.
  for (float corner = 0.125f; corner < f; corner += 0.25f)
    fan.rim[static_cast<size_t>(fan.count++)] = RimPoint(start + corner);
  fan.rim[static_cast<size_t>(fan.count++)] = RimPoint(start + f);
  return fan;
}

LocalRect RectOf(eng::Vec2 size, eng::Vec2 pivot) {
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

LocalRect PreserveAspect(LocalRect r, eng::Vec2 pivot, float pictureW, float pictureH) {
  if (pictureW <= 0 || pictureH <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float aspect = pictureW / pictureH;
  LocalRect out = r;
  // A square picture in a 200 by 100 rect gets a width of 100; with pivot 0.5, x0 moves from -100
  // to -50.
  if (r.w / r.h > aspect) out.w = r.h * aspect;
  else out.h = r.w / aspect;
  out.x0 = r.x0 + (r.w - out.w) * pivot.x;
  out.y0 = r.y0 + (r.h - out.h) * pivot.y;
  return out;
}

std::array<eng::Vec2, 4> QuadCorners(const eng::Affine& m, LocalRect r, UnitBox b) {
  const float xl = r.x0 + b.x0 * r.w, xr = r.x0 + b.x1 * r.w;
  const float yb = r.y0 + b.y0 * r.h, yt = r.y0 + b.y1 * r.h;
  return {m.Apply({xl, yt}), m.Apply({xr, yt}), m.Apply({xr, yb}), m.Apply({xl, yb})};
}

bool AxisAligned(const eng::Affine& m) {
  constexpr float kEps = 1e-6f;
  // The tolerance is relative to the scale. Mirroring passes, but a quarter turn does not, because
  // its scale sits in b and c.
  return std::fabs(m.b) <= kEps * std::fabs(m.a) && std::fabs(m.c) <= kEps * std::fabs(m.d);
}

// The absolute value is needed because the y flip makes the determinant negative. Scales of 2 and
// 8 give 4.
float PixelScale(const eng::Affine& m) { return std::sqrt(std::fabs(m.Determinant())); }

}  // namespace fe
