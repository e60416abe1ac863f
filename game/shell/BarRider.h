#pragma once
// Decoration: keeps its object riding at the filled end of a progress bar
// (the little ambulance on the splash and loading bars). Reads the bar, never
// writes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class BarRider : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "BarRider";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::Image> bar{"bar"};
  float left = 0;   // anchored x of the rider at an empty bar
  float right = 0;  // anchored x at a full bar

  void Update() override;
};

}  // namespace game
