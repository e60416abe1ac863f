#pragma once
// The window the 1920x1080 canvas is letterboxed into; converts between window
// pixels (y down) and canvas px (origin centre, y up).
#include "engine/core/Math.h"

namespace eng {

constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;
constexpr float kPixelsPerUnit = 108;  // canvas px per world unit

struct Screen {
  int width = 1920, height = 1080;

  float ScaleFactor() const {
    float sx = static_cast<float>(width) / kCanvasWidth, sy = static_cast<float>(height) / kCanvasHeight;
    return sx < sy ? sx : sy;
  }
  Vec2 Offset() const {
    float s = ScaleFactor();
    return {(static_cast<float>(width) - kCanvasWidth * s) / 2, (static_cast<float>(height) - kCanvasHeight * s) / 2};
  }
  Vec2 ToCanvas(Vec2 screen) const {
    float s = ScaleFactor();
    Vec2 o = Offset();
    return {(screen.x - o.x) / s - kCanvasWidth / 2, kCanvasHeight / 2 - (screen.y - o.y) / s};
  }
  Vec2 ToScreen(Vec2 canvas) const {
    float s = ScaleFactor();
    Vec2 o = Offset();
    return {(canvas.x + kCanvasWidth / 2) * s + o.x, (kCanvasHeight / 2 - canvas.y) * s + o.y};
  }
};

}  // namespace eng
