#pragma once
// Where recorded, replayed and monkey input meet the world: one hook on the
// pointer router, run at the start of every frame's input step. A replay
// replaces the frame's input with the recorded one, the monkey adds its own,
// and a recording writes down whatever is then routed.
#include <memory>
#include <string>

#include "game/replay/Monkey.h"
#include "game/replay/Player.h"
#include "game/replay/Recorder.h"

namespace eng {
class World;
}

namespace game::replay {

class InputSession {
 public:
  explicit InputSession(eng::World& world);
  ~InputSession();
  InputSession(const InputSession&) = delete;
  InputSession& operator=(const InputSession&) = delete;

  void Replay(Recording recording);
  void AddMonkey(uint64_t seed, double seconds);
  // Starts writing FILE; false with one line in ERROR.
  bool Record(const std::string& file, const Recording& header, std::string& error);

  // Whether a headless run is over: a replay runs to its last frame and the
  // monkey to its time, whatever the game asks; otherwise when the game quits.
  bool Over() const;
  // The real length of the next frame for a loop that picks it: the replay's, else FALLBACK.
  double NextDt(double fallback);
  // Ends the recording with the number of frames run.
  void Finish();

 private:
  void Batch(std::vector<eng::PointerInput>& batch);

  eng::World& world_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<Monkey> monkey_;
  std::unique_ptr<Recorder> recorder_;
};

// The header a recording of this world starts with (settings as the store holds them now).
Recording HeaderOf(eng::World& world, uint64_t seed, double fixedDt, const std::string& scene,
                   const std::string& ads, int64_t utcStartMs);

}  // namespace game::replay
