#pragma once
// A sound clip: its name, its length, how its samples are made and, when a
// real backend plays it, the backend's own data. Clips are made once at
// start-up and live for the run.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  std::string name;
  double duration = 0;   // seconds
  bool loop = false;     // made to repeat seamlessly
  void* backendData = nullptr;
  int sampleRate = 0;    // of what `render` makes
  // Makes the clip's mono 16-bit samples (a backend may call it on a worker
  // thread); null, or no samples, for a clip that cannot sound.
  std::vector<int16_t> (*render)(const AudioClip& clip) = nullptr;
};

}  // namespace eng
