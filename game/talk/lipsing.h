#pragma once
// The doctor's mouth: cycles through the lip pictures every 0.2 s while
// `onetime` is on, and shows the resting mouth once it is off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Step.h"
#include "engine/ui/Sprite.h"

namespace game {

class lipsing : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "lipsing";
  const char* KindName() const override { return kKind; }

  static inline eng::Ref<lipsing> Instance{"lipsing.Instance"};

  bool onetime = true;
  std::vector<eng::Sprite> lips;
  eng::Sprite defaultlips;

  void Awake() override;
  void Start() override;

 private:
  eng::Step StartCycle();
};

}  // namespace game
