#pragma once
// Plays a recording back: each frame gets exactly the input the recorded run
// routed in that frame (live input is dropped), the recorded frame lengths and
// window sizes, and the run ends after the recorded number of frames.
#include <vector>

#include "engine/ui/Pointer.h"
#include "game/replay/RecordingFile.h"

namespace eng {
class World;
}

namespace game::replay {

class Player {
 public:
  explicit Player(Recording recording);

  // The real length of FRAME (frames count from 1), for a loop that sets its own.
  double DtOf(long frame);
  // Replaces FRAME's batch with the recorded one; asks the world to stop after the last frame.
  void Frame(long frame, eng::World& world, std::vector<eng::PointerInput>& batch);
  long endFrame() const { return rec_.endFrame; }
  bool done(long framesRun) const { return framesRun >= rec_.endFrame; }

 private:
  Recording rec_;
  size_t next_ = 0;    // first entry not yet played
  size_t nextDt_ = 0;  // first entry not yet looked at by DtOf
  double dt_;
};

}  // namespace game::replay
