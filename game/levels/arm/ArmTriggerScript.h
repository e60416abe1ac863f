#pragma once
// A target zone of the arm: it knows itself by its object name and the other
// side of a contact by its tag (the bandages by name), and runs the matching
// reaction on the arm level. Every other pairing does nothing.
#include "engine/core/Component.h"

namespace game {

class ArmTriggerScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "ArmTriggerScript";
  const char* KindName() const override { return kKind; }

  void OnTriggerEnter(eng::BoxTrigger& other) override;
  void OnTriggerStay(eng::BoxTrigger& other, float dt) override;
  void OnTriggerExit(eng::BoxTrigger& other) override;
};

}  // namespace game
