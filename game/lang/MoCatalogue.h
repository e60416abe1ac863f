#pragma once
// One language's compiled catalogue, as GNU msgfmt writes it (.mo): English
// message ids (with an optional context) mapped to the translated texts. The
// desktop and the web build read the same files.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class MoCatalogue {
 public:
  // Parses the bytes of a .mo file. A damaged file gives nullopt and a short
  // reason in `error` (no partial catalogue is ever used).
  static std::optional<MoCatalogue> Parse(std::string_view bytes, std::string& error);
  // Reads and parses a file; a missing or unreadable file is an error too.
  static std::optional<MoCatalogue> Load(const std::string& path, std::string& error);

  // The translation, or null when the catalogue has none (the caller shows English).
  const std::string* Find(const char* context, std::string_view id) const;
  size_t size() const { return texts_.size(); }

 private:
  // Keyed as msgfmt stores them: "context\x04id", or the id alone.
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace game
