#pragma once
// Components sit on scene objects. Behaviours are the components with
// lifecycle hooks, trigger contacts, pointer events and animation events.
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class SceneObject;
class World;
class BoxTrigger;
struct PointerEvent;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& owner() const { return *owner_; }
  SceneObject* ownerPtr() const { return owner_; }
  Handle handle() const { return handle_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool destroyed() const { return destroyed_; }
  // Enabled, not destroyed, and on an object that is active in the hierarchy.
  bool IsLive() const;
  virtual const char* KindName() const = 0;
  virtual bool IsBehaviour() const { return false; }

 protected:
  virtual void OnEnabledChanged(bool /*now*/) {}

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  Handle handle_{};
  bool enabled_ = true;
  bool destroyed_ = false;
};

// Which pointer events a behaviour takes; the router bubbles each event up the
// hierarchy to the nearest object that takes it.
enum PointerMask : unsigned {
  kPointerNone = 0,
  kPointerPress = 1u << 0,    // OnPointerDown / OnPointerUp
  kPointerDrag = 1u << 1,     // OnBeginDrag / OnDrag / OnEndDrag
  kPointerDragOver = 1u << 2, // OnDragOver: a drag moves over this object
};

class Behaviour : public Component {
 public:
  bool IsBehaviour() const override { return true; }
  virtual unsigned PointerEvents() const { return kPointerNone; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(BoxTrigger& /*other*/) {}
  virtual void OnTriggerStay(BoxTrigger& /*other*/, float /*dt*/) {}
  virtual void OnTriggerExit(BoxTrigger& /*other*/) {}

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnDragOver(const PointerEvent&) {}

  // An animation event named `name` reached this object; true when handled.
  virtual bool OnAnimationEvent(std::string_view /*name*/) { return false; }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  void OnEnabledChanged(bool now) override;

 private:
  friend class World;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace eng
