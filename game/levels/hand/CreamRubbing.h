#pragma once
// Sits on a spread-cream image: every pointer move of a rub over the image
// rubs its cream in a little (HandWorkScript::Cream_Filled_Method with its index).
// The hand removes it once the cream is rubbed in.
#include "engine/core/Component.h"

namespace game {

class CreamRubbing : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "CreamRubbing";
  const char* KindName() const override { return kKind; }
  unsigned PointerEvents() const override { return eng::kPointerDrag | eng::kPointerDragOver; }

  int index = 0;  // into AllWhiteCreamsObj

  void OnDrag(const eng::PointerEvent& e) override;
  void OnDragOver(const eng::PointerEvent& e) override;

 private:
  void Rub();
};

}  // namespace game
