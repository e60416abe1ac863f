#pragma once
// Keeps a speech bubble hidden until the typewriter below it has typed its
// first letter, then fades it in: the speech is not seen in full before it
// types itself out, nor is an empty bubble seen while the typewriter waits.
#include "engine/core/Component.h"

namespace game {

class RevealWithTyping : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "RevealWithTyping";
  const char* KindName() const override { return kKind; }
  void Update() override;
};

}  // namespace game
