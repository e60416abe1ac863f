#pragma once
// Decoration: a blood smear that shows only once the cut has reached it. The
// smear's canvas group fades in as the cut's fill passes `at` (the smear's
// place along the cut, 0 at its left end, 1 at its right); the smear's own
// image, which the wiping works on, is left alone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

class BleedsWithCut : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "BleedsWithCut";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::Image> cut{"cut"};
  float at = 0;

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  static constexpr float kSpread = 0.08f;  // fill it takes the blood to well up
  void Follow() {
    const eng::Image* image = cut.get();
    if (!image) return;
    const float shown = eng::Clamp((image->fillAmount() - at) / kSpread, 0.0f, 1.0f);
    owner().Need<eng::CanvasGroup>().alpha = shown;
  }
};

}  // namespace game
