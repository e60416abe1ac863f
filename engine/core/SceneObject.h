#pragma once
// A node of the scene: name, tag, active flag, parent and children, a local
// transform (position, Euler rotation in degrees, scale) and a UI rect (size and
// pivot; the anchored position is the local x/y relative to the parent's centre).
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class ObjectTable;

class SceneObject {
 public:
  SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;

  Vec3 localPosition{};
  Vec3 localEuler{};  // degrees; z is the screen rotation
  Vec3 localScale{1, 1, 1};
  Vec2 size{100, 100};   // UI rect size in canvas px
  Vec2 pivot{0.5f, 0.5f};

  Handle handle() const { return handle_; }
  bool destroyed() const { return destroyed_; }
  int sceneId() const { return sceneId_; }
  bool persistent() const;

  // Activation. SetActive runs OnEnable / OnDisable of the behaviours whose
  // hierarchy activity changes (and Awake on first activation).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Hierarchy.
  SceneObject* parent() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int i) const;  // throws IndexOutOfRange
  const std::vector<Handle>& children() const { return children_; }
  // Re-parent; keepWorld keeps the object's place, rotation and scale on screen.
  void SetParent(SceneObject* newParent, bool keepWorld = true);
  int SiblingIndex() const;

  // Transform.
  Vec2 anchoredPosition() const { return localPosition.xy(); }
  void SetAnchoredPosition(Vec2 p) { localPosition.x = p.x; localPosition.y = p.y; }
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 worldPosition() const;
  void SetWorldPosition(Vec3 p);
  float worldZ() const;

  // Components.
  template <class T>
  T* Get() const {
    for (Component* c : components_)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // Get for a kind nothing derives from (Image, Canvas, ...): compares the exact
  // type instead of casting through the hierarchy, for the per-frame walks.
  template <class T>
  T* GetExact() const {
    for (Component* c : components_)
      if (!c->destroyed() && typeid(*c) == typeid(T)) return static_cast<T*>(c);
    return nullptr;
  }
  // Like Get, but a missing component throws MissingObject naming it and this object.
  template <class T>
  T& Need() const {
    if (T* t = Get<T>()) return *t;
    throw MissingObject(std::string(TypeLabel<T>()) + " on " + name);
  }
  const std::vector<Component*>& components() const { return components_; }

 private:
  template <class T>
  static const char* TypeLabel() {
    if constexpr (requires { T::kKind; }) return T::kKind;
    else return "component";
  }
  friend class World;
  Handle handle_{};
  Handle parent_{};
  std::vector<Handle> children_;
  std::vector<Component*> components_;
  ObjectTable* world_ = nullptr;
  int sceneId_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
};

}  // namespace eng
