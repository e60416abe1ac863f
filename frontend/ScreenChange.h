#pragma once
// Whether a frame would look any different from the last one drawn: a
// fingerprint of what is on screen (every drawn object's corners in whole
// window pixels, its picture, colour, fill and text, the clip masks, live
// particles). A frame whose fingerprint did not change is not drawn again, so
// a still screen costs no drawing. While the player touches the screen every
// change is drawn at once, a slow one (one that a fingerprint at 4 px and 16
// colour steps does not see: an idle motion, a slow fade) at most 15 times a
// second; left alone (a second after the last touch) changes are drawn at most
// 12 times a second and slow ones 8 times (children on battery). Shared by every main loop (desktop and browser).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"

namespace eng {
class World;
class SceneObject;
}

namespace fe {

class ScreenChange {
 public:
  // True when the world must be drawn now: it changed since the last frame for
  // which this said true, or a redraw was asked for. realTime: seconds, any origin.
  bool NeedsDraw(const eng::World& world, const eng::Screen& screen, double realTime);
  // After a true NeedsDraw: whether the whole screen must be drawn, else the
  // window area that changed (x0, y0, x1, y1; every picture that moved, where
  // it was and where it is). Only a target that keeps its pixels between
  // frames (the software renderer's window) can redraw just that area.
  bool whole() const { return whole_; }
  const std::array<int, 4>& dirty() const { return dirty_; }
  // The player's pointer moved or pressed (realTime as for NeedsDraw).
  void NoteInput(double realTime) { inputAt_ = realTime; }
  // The next frame is drawn whatever it shows (the window was exposed or resized, a screenshot is due).
  void Force() { forced_ = true; }

 private:
  static constexpr double kSlowPeriod = 1.0 / 15, kIdlePeriod = 1.0 / 12, kIdleSlowPeriod = 1.0 / 8;
  static constexpr double kTouchedFor = 1.0;
  struct Print {
    uint64_t fine = 0, coarse = 0;
    bool whole = false;  // something moves that has no box (particles)
  };
  struct ItemPrint {
    const eng::SceneObject* object;
    uint64_t hash;
    std::array<int, 4> box;
    bool text;
  };
  Print Fingerprint(const eng::World& world, const eng::Screen& screen);
  void FindDirtyArea(const Print& now, const std::array<int, 4>& view);
  std::vector<eng::DrawItem> drawList_;
  std::vector<ItemPrint> items_, drawnItems_;  // now, and at the last frame drawn
  bool whole_ = true;
  std::array<int, 4> dirty_{};
  Print last_;
  double drawnAt_ = -1, inputAt_ = -10;
  bool forced_ = true;
};

}  // namespace fe
