#pragma once
// Types the text its scene gave the element out again, one 16-bit unit at a
// time after a 2 s pause, then stops its lip animation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Step.h"
#include "engine/ui/Text.h"
#include "game/talk/lipsing.h"

namespace game {

class TypeWriteText : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "TypeWriteText";
  const char* KindName() const override { return kKind; }

  float time = 0.05f;
  eng::Ref<lipsing> lipscript{"lipscript"};

  void Start() override;

 private:
  eng::Step Typing();
  eng::Ref<eng::Text> text{"text"};
  std::u16string message;
};

}  // namespace game
