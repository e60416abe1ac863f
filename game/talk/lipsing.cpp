#include "game/talk/lipsing.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace game {

void lipsing::Awake() { Instance = this; }

void lipsing::Start() { eng::W().StartStep(*this, StartCycle()); }

eng::Step lipsing::StartCycle() {
  co_await eng::Seconds(2);
  // One loop stands for the cycle that restarts itself; `onetime` is read only
  // at the top, so a cycle that has begun runs to its end.
  while (true) {
    if (!onetime) {
      owner().Need<eng::Image>().sprite = defaultlips;
      co_return;
    }
    co_await eng::Seconds(0.2);
    for (size_t i = 0; i < lips.size(); ++i) {
      owner().Need<eng::Image>().sprite = lips[i];
      co_await eng::Seconds(0.2);
    }
  }
}

}  // namespace game
