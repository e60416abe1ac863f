#pragma once
// Receives the animation events of the operation scenes (named calls at fixed
// times of a clip) and acts on the level controller they belong to: it pauses
// a stitching animation and hands the stitch button back, or finishes a step.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class AnimationController : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "AnimationController";
  const char* KindName() const override { return kKind; }

  bool OnAnimationEvent(std::string_view name) override;

  void Injection_Work_Done();
  void Stitching_Work_Stop();
  void Cream_Working_MethodBtn();
  void Stitching_Work_Stop2();
  void IceCube_Working_MethodBtn();
  void Stitching_Work_Appendex_Stop1();
  void Stitching_Work_Appendex_Stop2();
  void Sapray1_Work_Appendex_Method();
  void Siprit1_Work_Appendex_Method();
};

}  // namespace game
