#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// A text drawn in the object's UI rect. The string is kept in 16-bit units, as
// the typewriter counts them.
class Text : public Component {
 public:
  static constexpr const char* kKind = "Text";
  const char* KindName() const override { return kKind; }

  std::u16string text;
  float fontSize = 44;
  Color color{0.231f, 0.165f, 0.290f, 1};  // text dark
  TextAlign align = TextAlign::Center;
  bool outline = false;
  // The whole text while a typewriter types `text` out: lines and size are
  // planned for it, so words keep their place as they appear. "" plans for `text`.
  std::u16string planned;

  std::string Utf8() const;
  void SetUtf8(std::string_view s);
};

std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

}  // namespace eng
