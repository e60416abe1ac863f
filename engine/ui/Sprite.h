#pragma once
// Pictures are named by their art file (assets/art/<name>.svg). A Sprite is an
// interned name: cheap to copy and compare, stable for the whole run.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);
  const std::string& name() const;
  int id() const { return id_; }
  bool IsSet() const { return id_ != 0; }
  bool operator==(const Sprite&) const = default;
  static int Count();  // number of distinct names interned so far (including "none")
  static const std::string& NameOf(int id);
  // Every naming (a Sprite made from a name, new or known) advances a serial,
  // so a renderer can ask which pictures were named since it last looked:
  // the pictures a scene's build (its tables and its controllers' fields) can show.
  static long NameSerial();
  static std::vector<int> NamedSince(long serial);

 private:
  int id_ = 0;
};

}  // namespace eng
