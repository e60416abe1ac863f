#pragma once
// What the window (or the browser page) needs of the program it shows. The
// app fills it in from its options and the game, so the front end includes
// nothing of either: it draws the world, feeds it input and plays its clips.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
struct AudioClip;
}

namespace fe {

struct Shot {
  double time;  // game seconds
  std::string file;
};

struct Run {
  bool fullscreen = false;
  std::optional<double> fixedDt;        // every tick this long; else real time, clamped
  double quitAfter = -1;                // game seconds; < 0 never
  std::vector<Shot> screenshots;
  std::vector<eng::AudioClip*> clips;   // every clip, for the mixer
  std::function<int()> exitCode;        // the process exit code once the program is done; -1 while it runs
};

}  // namespace fe
