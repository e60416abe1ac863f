#pragma once
// Relays a finger rubbing over an image to its level: every pointer movement of
// a drag that passes over the object (at most one per frame) calls onRub. The
// rubbing steps destroy the relay once that image has taken enough rubbing.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class RubbingRelay : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "RubbingRelay";
  const char* KindName() const override { return kKind; }
  // Drag-over only: a press that starts on the image is not captured by it,
  // so rubbing on from one image to the next reaches each in turn.
  unsigned PointerEvents() const override { return eng::kPointerDragOver; }

  std::function<void()> onRub;
  const char* handlerName = "";  // what onRub calls, for tools and error lines

  void OnDragOver(const eng::PointerEvent&) override {
    if (onRub) onRub();
  }
};

}  // namespace game
