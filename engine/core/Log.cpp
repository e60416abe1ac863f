/*
 * Stamps each entry with the current game time and scene, then offers it to three independent
 * sinks: stderr, an open file and an in-memory list. All settings, sinks and counters sit in one
 * shared state, so a switch made by one caller holds for every later entry.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
struct State {
  bool toStderr = true;
  // Read once, when the state is first built; a variable that is set but empty still counts as
  // verbose.
  bool infoToStderr = std::getenv("LITTLE_SURGEON_VERBOSE") != nullptr;
  bool capture = false;
  std::vector<LogEntry> captured;
  std::FILE* file = nullptr;
  double gameTime = 0;
  std::string scene;
  int errors = 0;
};
// Built on first use, so logging works even during the static initialisation of another file.
State& state() {
  static State s;
  return s;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  State& s = state();
  // Counted before the sinks are looked at, so errors add up even with all of them off.
  if (level == LogLevel::Error) ++s.errors;
  const char* lv = level == LogLevel::Error ? "error" : "info";
  // stderr carries errors; information lines go to --log (or stderr when verbose).
  if (s.toStderr && (level == LogLevel::Error || s.infoToStderr)) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.3f %s] %s%.*s\n", s.gameTime, s.scene.c_str(), level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(text.size()), text.data());
  }
  if (s.file) {
    std::fprintf(s.file, "%.3f\t%s\t%s\t%.*s\n", s.gameTime, s.scene.c_str(), lv, static_cast<int>(text.size()),
                 text.data());
    // Flushed per entry so the last lines survive a crash.
    std::fflush(s.file);
  }
  if (s.capture) s.captured.push_back({s.gameTime, s.scene, level, std::string(text)});
}

void Log::SetStderr(bool on) { state().toStderr = on; }
void Log::SetCapture(bool on) { state().capture = on; }
const std::vector<LogEntry>& Log::Captured() { return state().captured; }
void Log::ClearCapture() {
  state().captured.clear();
  state().errors = 0;
}

bool Log::OpenFile(const std::string& path) {
  CloseFile();
  state().file = std::fopen(path.c_str(), "w");
  if (!state().file) {
    // The file is null here, so this entry reaches only the other sinks.
    Error("cannot write the log file " + path);
    return false;
  }
  return true;
}

void Log::CloseFile() {
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
}

void Log::SetContext(double gameTime, std::string_view scene) {
  state().gameTime = gameTime;
  if (state().scene != scene) state().scene = std::string(scene);
}

int Log::ErrorCount() { return state().errors; }

}  // namespace eng
