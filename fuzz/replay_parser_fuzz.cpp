// libFuzzer target for the recording reader: any bytes either parse, and then
// write back out and parse again to the same recording, or are refused with a
// printable one-line problem on a line of the input. Crashes, hangs and
// sanitizer reports are the fuzzer's to find.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/replay/RecordingFile.h"

namespace {

using game::replay::Entry;
using game::replay::Recording;

bool SameEntry(const Entry& a, const Entry& b) {
  return a.frame == b.frame && a.kind == b.kind && a.input.action == b.input.action &&
         a.input.screen == b.input.screen && a.dt == b.dt && a.width == b.width && a.height == b.height;
}

bool Same(const Recording& a, const Recording& b) {
  if (a.seed != b.seed || a.fixedDt != b.fixedDt || a.scene != b.scene || a.ads != b.ads ||
      a.timeScale != b.timeScale || a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight ||
      a.utcStartMs != b.utcStartMs || a.settings != b.settings || a.endFrame != b.endFrame ||
      a.entries.size() != b.entries.size())
    return false;
  for (size_t i = 0; i < a.entries.size(); ++i)
    if (!SameEntry(a.entries[i], b.entries[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::replay::ParseError error;
  const auto rec = game::replay::ParseRecording(text, error);
  if (!rec) {
    long lines = 1;
    for (char c : text) lines += c == '\n';
    if (error.line < 1 || error.line > lines || error.problem.empty()) __builtin_trap();
    for (char c : error.problem)
      if (c < 0x20 || c >= 0x7f) __builtin_trap();
    return 0;
  }
  std::string again = game::replay::FormatHeader(*rec);
  for (const Entry& e : rec->entries) again += game::replay::FormatEntry(e);
  again += game::replay::FormatEnd(rec->endFrame);
  game::replay::ParseError error2;
  const auto back = game::replay::ParseRecording(again, error2);
  if (!back || !Same(*rec, *back)) __builtin_trap();
  return 0;
}
