#pragma once
// The text file a recorded run is kept in, and its reader. A recording holds
// what makes a headless run come out the same again: the header (seed, frame
// length, first scene, ads mode, time scale, window size, the UTC start and
// the settings the run began with) and then, frame by frame, the pointer input
// the run was given, ending with the number of frames it ran.
//
//   little-surgeon-recording 1
//   seed 1
//   fixed-dt 0.016666666666666666
//   scene HandScene
//   ads demo
//   time-scale 1
//   screen 1920 1080
//   utc-start-ms 1767225600000
//   setting Music 1
//   events
//   12 down 960 540
//   13 move 970.5 540
//   14 up 970.5 540
//   40 dt 0.02          (frame 40 and later last 0.02 s)
//   41 screen 1280 720  (the window was resized before frame 41)
//   end 600
//
// Frames count from 1, the first World::Tick. Blank lines and lines starting
// with '#' are skipped. The reader takes no locale and allocates per line only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Pointer.h"

namespace game::replay {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kMagic = "little-surgeon-recording";
inline constexpr long kMaxFrame = 1'000'000'000;  // about 190 days at 60 frames a second

struct Entry {
  enum class Kind { Pointer, Dt, Screen };
  long frame = 0;
  Kind kind = Kind::Pointer;
  eng::PointerInput input{eng::PointerAction::Down, {}};  // Pointer
  double dt = 0;                                          // Dt
  int width = 0, height = 0;                              // Screen
};

struct Recording {
  uint64_t seed = 1;
  double fixedDt = 1.0 / 60.0;
  std::string scene;
  std::string ads = "demo";
  double timeScale = 1;
  int screenWidth = 1920, screenHeight = 1080;
  int64_t utcStartMs = 0;
  std::vector<std::pair<std::string, int>> settings;
  std::vector<Entry> entries;  // frames never go down
  long endFrame = 0;
  int sceneLine = 0;  // where the scene was named, for a later "unknown scene"
};

struct ParseError {
  int line = 0;
  std::string problem;
};

// Reads a whole recording; on the first problem returns nothing and says where and what.
std::optional<Recording> ParseRecording(std::string_view text, ParseError& error);

// Reads and parses FILE; on trouble returns nothing with one line in ERROR:
// "replay FILE line N: problem" (or why the file cannot be read).
std::optional<Recording> LoadRecording(const std::string& file, std::string& error);

// The lines a recorder writes (each ends with '\n'); ParseRecording reads them back exactly.
std::string FormatHeader(const Recording& header);
std::string FormatEntry(const Entry& entry);
std::string FormatEnd(long frame);

}  // namespace game::replay
