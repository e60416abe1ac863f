#pragma once
// Keeps the first music object alive across scene loads; any music object a
// later scene brings removes itself when it wakes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BGsoundController : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "BGsoundController";
  const char* KindName() const override { return kKind; }

  void Awake() override;
  // The surviving music controller; looked up on first use if the slot is empty.
  static BGsoundController* Instance();
  static void ResetForTests() { instance = {}; }

 private:
  static inline eng::Ref<BGsoundController> instance{"BGsoundController.instance"};
};

}  // namespace game
