#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {

// A clickable control. It clicks only while enabled, interactable and on an
// active object; the handler is bound with the scene.
class Button : public Component {
 public:
  static constexpr const char* kKind = "Button";
  const char* KindName() const override { return kKind; }

  bool interactable = true;
  std::function<void()> onClick;
  const char* handlerName = "";  // for error lines and tools: what the click calls

  bool Clickable() const { return IsLive() && interactable; }
};

}  // namespace eng
