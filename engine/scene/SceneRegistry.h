#pragma once
// Scenes by name and build index; each scene is built by a function that
// creates its objects and wires its behaviours.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

using SceneBuildFn = std::function<void(World&)>;

class SceneRegistry {
 public:
  void Register(std::string name, int buildIndex, SceneBuildFn build);
  const SceneBuildFn* Find(std::string_view name) const;
  const std::string* NameAt(int buildIndex) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuildFn build;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
