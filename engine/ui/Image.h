#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture drawn in the object's UI rect, tinted by colour (alpha included).
// The fill amount (kept within [0, 1]) crops it by the fill method.
class Image : public Component {
 public:
  static constexpr const char* kKind = "Image";
  const char* KindName() const override { return kKind; }

  Sprite sprite;
  Color color{};
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
  bool raycastTarget = true;
  bool preserveAspect = false;

  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = Clamp(f, 0.0f, 1.0f); }
  float alpha() const { return color.a; }
  // Colour set to white with this alpha, as the rubbing steps do; alpha is not clamped.
  void SetWhiteAlpha(float a) { color = Color{1, 1, 1, a}; }

 private:
  float fill_ = 1;
};

}  // namespace eng
