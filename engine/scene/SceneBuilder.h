#pragma once
// Scene content as data: one table of objects per scene, built by one generic
// builder. The controllers' fields are then wired by name from the index.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

class World;

struct ObjectRow {
  const char* name;
  const char* parent = "";   // an earlier row's name; "" puts it under the scene's root canvas
  const char* sprite = "";   // art name; "" for no image
  Vec2 pos{};                // anchored position (canvas px, relative to the parent's centre)
  Vec2 size{100, 100};       // UI rect size (canvas px)
  const char* tag = "";
  Vec2 trigger{};            // box trigger size; {0, 0} for none
  bool active = true;
  float alpha = 1;
  float rotation = 0;        // degrees
  Vec2 scale{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool raycast = true;       // the image takes pointer ray casts
};

// Objects of one scene by name. Lookups of absent names give empty refs that
// still carry the name, so a missing object is reported by name when used.
class SceneIndex {
 public:
  SceneObject* Find(std::string_view name) const;
  SceneObject& Get(std::string_view name) const;  // throws MissingObject
  // The refs label themselves with a copy of the name that lives as long as the
  // program, so a name made on the spot (base + number) is safe to pass.
  Ref<SceneObject> Obj(std::string_view name) const { return Ref<SceneObject>(Find(name), Label(name)); }
  template <class T>
  Ref<T> Comp(std::string_view name) const {
    SceneObject* o = Find(name);
    return Ref<T>(o ? o->Get<T>() : nullptr, Label(name));
  }
  void Put(SceneObject& obj) { byName_[obj.name] = &obj; }
  SceneObject* root = nullptr;

 private:
  static const char* Label(std::string_view name);
  std::unordered_map<std::string, SceneObject*> byName_;
};

// The root canvas every scene draws in: 1920x1080 canvas px, 108 px per world unit.
SceneObject& MakeRootCanvas(World& world, const char* name = "Canvas");
// Builds the rows under `root` (created when null) and returns the index.
SceneIndex BuildObjects(World& world, std::span<const ObjectRow> rows, SceneObject* root = nullptr);
// Adds more rows to an existing index (a second table of the same scene).
void BuildMore(World& world, SceneIndex& index, std::span<const ObjectRow> rows);

}  // namespace eng
