#pragma once
// Whether a frame would look any different from the last one drawn: a
// fingerprint of what is on screen (every drawn object's corners in whole
// window pixels, its picture, colour, fill and text, the clip masks, live
// particles). A frame whose fingerprint did not change is not drawn again, so
// a still screen costs no drawing. While the player touches the screen every
// change is drawn at once, a slow one (one that a fingerprint at 4 px and 16
// colour steps does not see: an idle motion, a slow fade) at most 15 times a
// second; left alone (a second after the last touch) changes are drawn at most
// 15 times a second and slow ones 10 times. Shared by every main loop (desktop and browser).
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"

namespace eng {
class World;
}

namespace fe {

class ScreenChange {
 public:
  // True when the world must be drawn now: it changed since the last frame for
  // which this said true, or a redraw was asked for. realTime: seconds, any origin.
  bool NeedsDraw(const eng::World& world, const eng::Screen& screen, double realTime);
  // The player's pointer moved or pressed (realTime as for NeedsDraw).
  void NoteInput(double realTime) { inputAt_ = realTime; }
  // The next frame is drawn whatever it shows (the window was exposed or resized, a screenshot is due).
  void Force() { forced_ = true; }

 private:
  static constexpr double kSlowPeriod = 1.0 / 15, kIdlePeriod = 1.0 / 15, kIdleSlowPeriod = 1.0 / 10;
  static constexpr double kTouchedFor = 1.0;
  struct Print {
    uint64_t fine = 0, coarse = 0;
  };
  Print Fingerprint(const eng::World& world, const eng::Screen& screen);
  std::vector<eng::DrawItem> items_;
  Print last_;
  double drawnAt_ = -1, inputAt_ = -10;
  bool forced_ = true;
};

}  // namespace fe
