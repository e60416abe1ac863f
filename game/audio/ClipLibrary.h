#pragma once
// Every sound clip of the game, made once at start-up from the synthesizer's
// recipes (the lengths are known without rendering, so headless runs are quick).
#include <deque>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

class ClipLibrary {
 public:
  ClipLibrary();
  // Null when no clip has that name.
  const eng::AudioClip* Find(std::string_view name) const;
  std::vector<eng::AudioClip*> All();

 private:
  std::deque<eng::AudioClip> clips_;
};

// The library of the running game (set by Game).
const ClipLibrary* Clips();
void SetClips(const ClipLibrary* library);

}  // namespace game
