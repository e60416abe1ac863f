/*
 * Builds scene objects from table rows under a root canvas and keeps them in an index by name.
 * BuildObjects prepares the root and the index, then hands over to BuildMore, which can be called
 * again with the same index to hang further rows on objects made earlier.
 */
#include "engine/scene/SceneBuilder.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace eng {

const char* SceneIndex::Label(std::string_view name) {
  // A ref names its field in errors for as long as it lives, often longer than
  // the caller's string; field names are few, so they are kept for good.
  static std::set<std::string, std::less<>> labels;
  // The transparent comparison looks up a string_view without making a string. Set nodes stay put
  // when others are added, so pointers handed out earlier remain valid.
  auto it = labels.find(name);
  if (it == labels.end()) it = labels.emplace(name).first;
  return it->c_str();
}

SceneObject* SceneIndex::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

SceneObject& SceneIndex::Get(std::string_view name) const {
  if (SceneObject* o = Find(name)) return *o;
  throw MissingObject(std::string(name));
}

SceneObject& MakeRootCanvas(World& world, const char* name) {
  SceneObject& root = world.Create(name);
  root.size = {kCanvasWidth, kCanvasHeight};
  // Lets everything below the root be laid out in canvas pixels, each 1 / kPixelsPerUnit world
  // units wide.
  root.localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1};
  world.Add<Canvas>(root).sortingOrder = 0;
  return root;
}

void BuildMore(World& world, SceneIndex& index, std::span<const ObjectRow> rows) {
  for (const ObjectRow& row : rows) {
    SceneObject* parent = index.root;
    if (row.parent && *row.parent) {
      // Only objects already in the index are found, so a parent's row has to come before its
      // children's. Otherwise the row is logged and placed under the root.
      parent = index.Find(row.parent);
      if (!parent) {
        Log::Error(std::string("scene row ") + row.name + " names an unknown parent " + row.parent);
        parent = index.root;
      }
    }
    SceneObject& obj = world.Create(row.name, parent);
    obj.tag = row.tag;
    obj.SetAnchoredPosition(row.pos);
    obj.size = row.size;
    obj.localEuler.z = row.rotation;
    obj.localScale = {row.scale.x, row.scale.y, 1};
    obj.pivot = row.pivot;
    // Alpha and raycast are used only with a sprite; a row without one gets no Image.
    if (row.sprite && *row.sprite) {
      Image& img = world.Add<Image>(obj);
      img.sprite = Sprite(row.sprite);
      img.color.a = row.alpha;
      img.raycastTarget = row.raycast;
    }
    // Both sides must be positive: a trigger of (0, 50) adds no area.
    if (row.trigger.x > 0 && row.trigger.y > 0) world.Add<BoxTrigger>(obj).size = row.trigger;
    index.Put(obj);
  }
  // Activity last, so inactive rows never wake before the scene is wired.
  for (const ObjectRow& row : rows)
    if (!row.active)
      if (SceneObject* o = index.Find(row.name)) o->SetActive(false);
}

SceneIndex BuildObjects(World& world, std::span<const ObjectRow> rows, SceneObject* root) {
  SceneIndex index;
  index.root = root ? root : &MakeRootCanvas(world);
  // Indexed before the rows are read, so that they can name the root as well.
  index.Put(*index.root);
  BuildMore(world, index, rows);
  return index;
}

}  // namespace eng
