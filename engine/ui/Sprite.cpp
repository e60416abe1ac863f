#include "engine/ui/Sprite.h"

#include <deque>
#include <unordered_map>

namespace eng {

namespace {
struct Table {
  std::deque<std::string> names{""};
  std::unordered_map<std::string, int> ids{{"", 0}};
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

Sprite::Sprite(std::string_view name) {
  Table& t = table();
  auto it = t.ids.find(std::string(name));
  if (it != t.ids.end()) {
    id_ = it->second;
    return;
  }
  id_ = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id_);
}

const std::string& Sprite::name() const { return NameOf(id_); }
int Sprite::Count() { return static_cast<int>(table().names.size()); }
const std::string& Sprite::NameOf(int id) {
  Table& t = table();
  if (id < 0 || id >= static_cast<int>(t.names.size())) return t.names[0];
  return t.names[static_cast<size_t>(id)];
}

}  // namespace eng
