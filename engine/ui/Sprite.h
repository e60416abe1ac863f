#pragma once
// Pictures are named by their art file (assets/art/<name>.svg). A Sprite is an
// interned name: cheap to copy and compare, stable for the whole run.
#include <string>
#include <string_view>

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

 private:
  int id_ = 0;
};

}  // namespace eng
