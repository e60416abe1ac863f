#pragma once
// Every target zone of the appendix level: a trigger area that knows its role
// by its own object's name and recognises the tool by the other object's name
// or tag; the right contact consumes the tool and calls the next step.
#include "engine/core/Component.h"

namespace game {

class AppendexTriggerScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "AppendexTriggerScript";
  const char* KindName() const override { return kKind; }

  void OnTriggerEnter(eng::BoxTrigger& other) override;
  void OnTriggerStay(eng::BoxTrigger& other, float dt) override;
  void OnTriggerExit(eng::BoxTrigger& other) override;
};

}  // namespace game
