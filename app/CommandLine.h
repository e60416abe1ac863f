#pragma once
// The command line of the game (stable: tests and tools depend on it).
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
  double time;
  std::string file;
};

struct Options {
  bool headless = false;
  std::string scene;
  unsigned long long seed = 1;
  bool seedGiven = false;
  std::string dataDir;
  double fixedDt = 1.0 / 60.0;
  bool fixedDtGiven = false;
  double timeScale = 1;
  double quitAfter = -1;
  std::string logFile;
  std::string soundLog;
  std::string autoplay;
  std::string record;
  std::string replay;
  std::vector<Screenshot> screenshots;
  std::string ads = "demo";
  std::string lang;  // checked by the game: an unknown code shows English
  bool fullscreen = false;
  double monkey = -1;
  bool help = false;
  bool version = false;
};

const char* Usage();
// Parses argv; on a bad argument returns nullopt and sets `error` to one line naming it.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
