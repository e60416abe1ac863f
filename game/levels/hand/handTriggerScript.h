#pragma once
// Turns a tool's contact with a zone of the hand scene into treatment. It sits
// on the zones (CircleIndication, CircleIndication2, CircleIndication3,
// Bandage1) and on the tool tips (CollisionObj, CollisionObj2, CollisionObj3);
// its own object's name and the other object's tag (or name) pick the reaction.
#include "engine/core/Component.h"

namespace game {

class handTriggerScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "handTriggerScript";
  const char* KindName() const override { return kKind; }

  void OnTriggerEnter(eng::BoxTrigger& other) override;
  void OnTriggerStay(eng::BoxTrigger& other, float dt) override;
  void OnTriggerExit(eng::BoxTrigger& other) override;
};

}  // namespace game
