#include "game/audio/BGsoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace game {

namespace {

// A live controller other than `self`: the one an earlier scene kept alive.
BGsoundController* FindOther(const BGsoundController* self) {
  BGsoundController* found = nullptr;
  eng::W().ForEachObject([&](eng::SceneObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if (auto* c = o.Get<BGsoundController>(); c && c != self) found = c;
  });
  return found;
}

}  // namespace

void BGsoundController::Awake() {
  BGsoundController* other = FindOther(this);
  instance = other;
  if (other && other != this) {
    eng::Destroy(owner());
    return;
  }
  instance = this;
  eng::W().DontDestroyOnLoad(owner());
  // The music starts with the object that survives, and then never restarts.
  if (auto* music = owner().Get<eng::AudioSource>(); music && !music->isPlaying()) music->Play();
}

BGsoundController* BGsoundController::Instance() {
  if (!instance) instance = FindOther(nullptr);
  return instance.get();
}

}  // namespace game
