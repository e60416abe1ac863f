/*
 * Interns picture names: one static table maps each name to an id, and a Sprite holds just that
 * id. Each naming also stamps the id with a rising serial, which NamedSince compares.
 */
#include "engine/ui/Sprite.h"

#include <deque>
#include <unordered_map>

namespace eng {

namespace {
struct Table {
  // Entry 0 exists from the start, so a default Sprite resolves. Appending to a deque keeps
  // references handed out by NameOf valid.
  std::deque<std::string> names{""};
  std::unordered_map<std::string, int> ids{{"", 0}};
  std::vector<long> lastNamed{0};  // by id: the serial of its latest naming
  long serial = 0;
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
  } else {
    id_ = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id_);
    t.lastNamed.push_back(0);
  }
  t.lastNamed[static_cast<size_t>(id_)] = ++t.serial;
}

long Sprite::NameSerial() { return table().serial; }

// The bound is exclusive: a value saved from NameSerial yields only later namings, in id order.
std::vector<int> Sprite::NamedSince(long serial) {
  const Table& t = table();
  std::vector<int> ids;
  for (size_t id = 1; id < t.lastNamed.size(); ++id)
    if (t.lastNamed[id] > serial) ids.push_back(static_cast<int>(id));
  return ids;
}

const std::string& Sprite::name() const { return NameOf(id_); }
int Sprite::Count() { return static_cast<int>(table().names.size()); }
const std::string& Sprite::NameOf(int id) {
  Table& t = table();
  if (id < 0 || id >= static_cast<int>(t.names.size())) return t.names[0];
  return t.names[static_cast<size_t>(id)];
}

}  // namespace eng
