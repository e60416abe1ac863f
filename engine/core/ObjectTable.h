#pragma once
// What scene objects and behaviours need of the world that holds them: lookup
// by handle, the list of root objects, and word of what became active or
// enabled. The world implements it, so the core room includes no scene header.
#include "engine/core/Handle.h"

namespace eng {

class SceneObject;
class Behaviour;

class ObjectTable {
 public:
  virtual SceneObject* Resolve(Handle h) const = 0;
  virtual void ActiveChanged(SceneObject& obj, bool nowActive) = 0;
  virtual void EnabledChanged(Behaviour& b, bool now) = 0;
  virtual void AddRoot(Handle h) = 0;
  virtual void RemoveRoot(Handle h) = 0;

 protected:
  ~ObjectTable() = default;
};

// The table of the world in use, or null (defined by the world).
ObjectTable* CurrentObjectTable();

}  // namespace eng
