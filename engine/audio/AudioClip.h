#pragma once
// A sound clip: its name, its length and, when a real backend plays it, the
// backend's own data. Clips are made once at start-up and live for the run.
#include <string>

namespace eng {

struct AudioClip {
  std::string name;
  double duration = 0;   // seconds
  bool loop = false;     // made to repeat seamlessly
  void* backendData = nullptr;
};

}  // namespace eng
