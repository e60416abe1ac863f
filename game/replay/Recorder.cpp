/*
 * Writes a recording line by line: Open creates the file and puts the header, Frame adds what
 * changed and the pointer events, and Finish adds the end line and closes. file_ is null before
 * Open succeeds and after Finish, and Frame and Finish then do nothing. Without Finish the
 * destructor still closes the file, but no end line is written.
 */
#include "game/replay/Recorder.h"

#include <cerrno>
#include <cstring>

namespace game::replay {

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

bool Recorder::Open(const std::string& file, const Recording& header, std::string& error) {
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    error = "cannot write the recording '" + file + "' (" + std::strerror(errno) + ")";
    return false;
  }
  path_ = file;
  // The header's values are the starting point, so Frame writes a length or size only when it
  // differs from the last one written.
  dt_ = header.fixedDt;
  width_ = header.screenWidth;
  height_ = header.screenHeight;
  Put(FormatHeader(header));
  std::fflush(file_);
  return true;
}

void Recorder::Frame(long frame, double realDt, const eng::Screen& screen, const std::vector<eng::PointerInput>& batch) {
  if (!file_) return;
  bool wrote = false;
  if (realDt != dt_) {
    Entry e;
    e.frame = frame;
    e.kind = Entry::Kind::Dt;
    e.dt = dt_ = realDt;
    Put(FormatEntry(e));
    wrote = true;
  }
  if (screen.width != width_ || screen.height != height_) {
    Entry e;
    e.frame = frame;
    e.kind = Entry::Kind::Screen;
    e.width = width_ = screen.width;
    e.height = height_ = screen.height;
    Put(FormatEntry(e));
    wrote = true;
  }
  for (const eng::PointerInput& in : batch) {
    Entry e;
    e.frame = frame;
    e.input = in;
    Put(FormatEntry(e));
    wrote = true;
  }
  if (wrote) std::fflush(file_);
}

void Recorder::Finish(long frames) {
  if (!file_) return;
  Put(FormatEnd(frames));
  // Closing writes out what is still buffered and can fail itself; silent if a write failure was
  // already reported.
  if (std::fclose(file_) != 0 && !failed_)
    std::fprintf(stderr, "little-surgeon: cannot finish the recording '%s' (%s)\n", path_.c_str(), std::strerror(errno));
  file_ = nullptr;
}

void Recorder::Put(const std::string& line) {
  if (std::fwrite(line.data(), 1, line.size(), file_) == line.size() || failed_) return;
  // Said once: the run goes on, only its recording is cut short.
  failed_ = true;
  std::fprintf(stderr, "little-surgeon: cannot write the recording '%s' (%s)\n", path_.c_str(), std::strerror(errno));
}

}  // namespace game::replay
