#pragma once
// A 2D box trigger area on a scene object: size and offset in the object's own
// canvas px, following the object's world transform. Contacts between two
// areas are reported to the behaviours of both objects.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class BoxTrigger : public Component {
 public:
  static constexpr const char* kKind = "BoxTrigger";
  const char* KindName() const override { return kKind; }

  Vec2 size{100, 100};
  Vec2 offset{};
  void* body = nullptr;  // owned by the physics world
};

}  // namespace eng
