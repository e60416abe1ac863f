#pragma once
// Writes a recording as the run goes: the header at the start, each frame's
// pointer input (and any change of frame length or window size) as it is
// routed, and the frame count at the end. Lines reach the file every frame
// they are made, so a run that crashes leaves its input behind up to the crash.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Screen.h"
#include "game/replay/RecordingFile.h"

namespace game::replay {

class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Creates FILE and writes the header; false with one line in ERROR.
  bool Open(const std::string& file, const Recording& header, std::string& error);
  // One frame's input, as it is about to be routed.
  void Frame(long frame, double realDt, const eng::Screen& screen, const std::vector<eng::PointerInput>& batch);
  // Writes the 'end' line and closes the file.
  void Finish(long frames);

 private:
  void Put(const std::string& line);

  std::FILE* file_ = nullptr;
  std::string path_;
  double dt_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace game::replay
