/*
 * Keeps scene build functions in registration order and finds them by linear scan; registering a
 * known name replaces its entry in place.
 */
#include "engine/scene/SceneRegistry.h"

namespace eng {

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuildFn build) {
  for (Entry& e : entries_) {
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.build = std::move(build);
      return;
    }
  }
  entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

// Points into entries_, so registering another new name may invalidate it.
const SceneBuildFn* SceneRegistry::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e.build;
  return nullptr;
}

// When scenes share a build index, the earliest entry wins.
const std::string* SceneRegistry::NameAt(int buildIndex) const {
  for (const Entry& e : entries_)
    if (e.buildIndex == buildIndex) return &e.name;
  return nullptr;
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

}  // namespace eng
