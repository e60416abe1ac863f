#pragma once
// The game's diagnostic log: information and error lines, fanned out to sinks
// (stderr, an in-memory capture for tests, a TSV file for --log).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogEntry {
  double gameTime = 0;
  std::string scene;
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Sinks. stderr is on by default; tests switch it off and read the capture.
  static void SetStderr(bool on);
  static void SetCapture(bool on);
  static const std::vector<LogEntry>& Captured();
  static void ClearCapture();
  // Opens a TSV file (game_time, scene, level, text); false with an error line when it cannot.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Context stamped on every entry; the world keeps these current.
  static void SetContext(double gameTime, std::string_view scene);
  static int ErrorCount();
};

}  // namespace eng
