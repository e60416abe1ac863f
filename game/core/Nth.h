#pragma once
// The names of numbered objects: "base" followed by the number.
#include <string>

namespace game {

inline std::string Nth(const char* base, int i) { return base + std::to_string(i); }

}  // namespace game
