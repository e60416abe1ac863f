#pragma once
// The two failures every callback boundary catches: a missing object and a
// list index past the end. Each carries the one line that gets logged.
#include <stdexcept>
#include <string>

namespace eng {

class MissingObject : public std::runtime_error {
 public:
  explicit MissingObject(const std::string& what) : std::runtime_error("missing object: " + what) {}
};

class IndexOutOfRange : public std::runtime_error {
 public:
  IndexOutOfRange(const std::string& list, long index, long size)
      : std::runtime_error("index past the end: " + list + "[" + std::to_string(index) + "] of " +
                           std::to_string(size) + " entries") {}
};

}  // namespace eng
