#pragma once
// What the window's frames cost, for the benchmarks: how many were ticked and
// drawn, the slowest one and what it did. Written as one line to the file
// named by LITTLE_SURGEON_FRAME_STATS when the window closes (nothing when unset).
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fe {

struct FrameStats {
  long ticked = 0, drawn = 0, late = 0;
  double drawSeconds = 0, slowest = 0, slowestLoad = 0;
  double firstFrame = -1;  // seconds from process start to the first frame shown
  std::string slowestDid = "nothing";

  // loaded: the frame uploaded a scene's pictures or drew a scene's first frame.
  void Frame(double seconds, bool drew, bool loaded, const std::string& scene) {
    ++ticked;
    if (drew) ++drawn;
    if (drew && firstFrame < 0) firstFrame = SinceProcessStart();
    if (loaded) slowestLoad = std::max(slowestLoad, seconds);
    if (seconds <= slowest) return;
    slowest = seconds;
    slowestDid = std::string(loaded ? "loaded and drew " : drew ? "drew " : "ticked ") + scene;
  }
  // From the kernel's start time of this process (in clock ticks since boot), to within 10 ms.
  static double SinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && in >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::atof(field.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
  }
  ~FrameStats() {
    const char* file = std::getenv("LITTLE_SURGEON_FRAME_STATS");
    if (!file || !*file) return;
    if (FILE* f = std::fopen(file, "w")) {
      std::fprintf(f,
                   "first_frame_ms %.0f frames %ld drawn %ld draw_ms_mean %.2f slowest_ms %.1f slowest_did %s "
                   "slowest_load_ms %.1f late_pictures %ld\n",
                   firstFrame * 1000, ticked, drawn, drawn ? drawSeconds * 1000 / static_cast<double>(drawn) : 0.0, slowest * 1000,
                   slowestDid.c_str(), slowestLoad * 1000, late);
      std::fclose(f);
    }
  }
};

}  // namespace fe
