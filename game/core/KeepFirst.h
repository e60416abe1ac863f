#pragma once
// Persistent singletons: the first behaviour of its kind to wake takes the
// class slot and keeps its object across scene loads; a later copy removes its
// own object (and is not marked, which would keep its whole scene alive).
#include "engine/core/Ref.h"
#include "engine/scene/World.h"

namespace game {

// True when `self` is the one that stays.
template <class T>
bool KeepFirst(eng::Ref<T>& slot, T& self) {
  if (!slot) {
    slot = &self;
  } else if (slot.get() != &self) {
    eng::Destroy(self.owner());
    return false;
  }
  eng::W().DontDestroyOnLoad(self.owner());
  return true;
}

}  // namespace game
