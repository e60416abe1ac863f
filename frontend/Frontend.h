#pragma once
// The desktop window: runs the game in an SDL2 window with real sound until
// the player closes it (or --quit-after / the autoplay route ends it). Also the
// offscreen renderer the headless loop and the tests take screenshots with.
#include <functional>
#include <memory>
#include <string>

#include "frontend/Run.h"

namespace eng { class World; }

namespace fe {

// Picks each frame's dt: given the window's choice (real time clamped to
// 0.1 s, or --fixed-dt), returns the dt to tick with (a record/replay hook).
using FrameDt = std::function<double(double windowDt)>;

// Returns the process exit code. A missing display is one clear line
// (suggesting --headless) and exit code 1; a missing audio device runs silent.
int RunWindow(eng::World& world, const Run& run, const FrameDt& frameDt = {});

struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};

// Draws worlds into a picture in memory with SDL's software renderer: no
// window, no display, no audio device. Pictures load on first use.
class Offscreen {
 public:
  // artDir "" looks for the art folder next to the binary; fontPath "" looks
  // for Comic Neue Bold in the standard places (LITTLE_SURGEON_FONT overrides).
  Offscreen(int width, int height, const std::string& artDir = "", const std::string& fontPath = "");
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // False when the picture could not be made (one error line was written).
  bool ok() const;
  int width() const;
  int height() const;
  // Draws the world as it is now (the same drawing as the window's).
  void Render(const eng::World& world);
  // A pixel of the last Render, (0, 0) top left; transparent black outside.
  Rgba Pixel(int x, int y) const;
  // Writes the last Render as PNG; false with one error line naming the file.
  bool SavePng(const std::string& file) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// For --screenshot in --headless runs: renders the world at width x height and
// writes it as PNG. The art is loaded once, on the first call, and kept.
bool SaveHeadlessScreenshot(const eng::World& world, const std::string& file, int width = 1280, int height = 720);

}  // namespace fe
