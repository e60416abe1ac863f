#pragma once
// The geometry of drawing, kept free of SDL so it can be checked on its own:
// where the canvas lands in the window, which part of a picture a fill keeps,
// the triangle fan of a radial fill, and the window corners of a picture.
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace fe {

// Canvas px (origin centre, y up) to window pixels (origin top-left, y down),
// letterboxed as eng::Screen does it.
eng::Affine CanvasToWindow(const eng::Screen& screen);
// An object's local px (its UI rect space) to window pixels.
eng::Affine LocalToWindow(const eng::Screen& screen, const eng::Affine& objectWorld);
// The canvas area inside the letterbox, in window pixels: x, y, w, h.
std::array<int, 4> CanvasViewport(const eng::Screen& screen);

// A box in the unit square of a picture: x to the right, y up (0 bottom, 1 top).
struct UnitBox {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const UnitBox&) const = default;
};

// The part of the picture a horizontal or vertical fill keeps (the whole
// picture for no fill; radial fills use RadialFan instead).
UnitBox FillBox(eng::FillMethod method, int origin, float amount);

// A radial 360 fill as a fan around the picture centre (0.5, 0.5): rim points
// in the unit square, clockwise from the origin side (0 top, 1 right,
// 2 bottom, 3 left). Triangle i is (centre, rim[i], rim[i + 1]).
struct Fan {
  std::array<eng::Vec2, 6> rim{};
  int count = 0;
};
Fan RadialFan(int origin, float amount);

// A picture's rect in local px, pivot at the origin.
struct LocalRect {
  float x0, y0, w, h;
};
LocalRect RectOf(eng::Vec2 size, eng::Vec2 pivot);
// Shrinks the rect to the picture's aspect, keeping the pivot where it was.
LocalRect PreserveAspect(LocalRect r, eng::Vec2 pivot, float pictureW, float pictureH);

// Window corners of a box of the rect, in the order top-left, top-right,
// bottom-right, bottom-left *of the picture* (so a mirrored object has its
// picture's left corners on the right of the window).
std::array<eng::Vec2, 4> QuadCorners(const eng::Affine& localToWindow, LocalRect r, UnitBox box = {});
// True when the transform is a plain scale and move (no rotation or shear), so
// the fast, axis-aligned copy can draw it.
bool AxisAligned(const eng::Affine& m);
// Window pixels per local px (the mean scale), for text rasterising.
float PixelScale(const eng::Affine& m);

}  // namespace fe
