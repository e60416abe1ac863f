#pragma once
// Stable identity of a scene object or component: a slot index plus a serial
// that is never reused within the process, so a handle to something destroyed
// (even in an earlier world) can never resolve to something new.
#include <cstdint>

namespace eng {

struct Handle {
  uint32_t index = 0;
  uint32_t serial = 0;  // 0 means "no object"
  constexpr bool IsSet() const { return serial != 0; }
  constexpr bool operator==(const Handle&) const = default;
};

class SceneObject;
class Component;
SceneObject* ResolveObject(Handle h);
Component* ResolveComponent(Handle h);

}  // namespace eng
