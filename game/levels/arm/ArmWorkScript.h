#pragma once
// The arm operation's controller: the shared level frame plus the arm's own
// fields, tool bar and treatment steps.
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Step.h"
#include "game/core/LevelFrame.h"

namespace game {

inline constexpr LevelTraits kArmTraits{"arm", false, true, 1, nullptr, DragToolNumber::Second};

class ArmWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "ArmWorkScript";
  const char* KindName() const override { return kKind; }
  ArmWorkScript() : LevelFrame(kArmTraits) {}

  static inline eng::Ref<ArmWorkScript> instance{"ArmWorkScript.instance"};

  eng::List<eng::SceneObject> SkinScratchobj{"SkinScratchobj"};
  eng::List<eng::SceneObject> IceIndication{"IceIndication"};
  std::vector<eng::Vec3> StarparticlePos;
  eng::Ref<eng::SceneObject> CircleIndication{"CircleIndication"};
  eng::Ref<eng::SceneObject> StitchingObj{"StitchingObj"};
  eng::Ref<eng::SceneObject> StitchingBtn{"StitchingBtn"};
  eng::Ref<eng::SceneObject> Bandage2{"Bandage2"};

  // Tool bar.
  void ToolMethod(int IndexTool);
  // The arm drag set-up on DragTool[k].
  void ArmDragSetUp(int k);

  // Treatment steps.
  void Sprit_Bottle_Method();
  void Picker_Dipping_Method();
  void Cotton_Work_Done();
  void ColdTowel_Work_Done();
  void Stitching_Working();
  void Cream_Tool_ApplyingDrag();
  void Cream_Filled_Method(int index);
  void Liquid_Applied_Done();

  // Delayed steps, started on this controller (the zones start Wait2 and Wait3).
  eng::Step Wait1();
  eng::Step Wait2();
  eng::Step Wait3();

  // Clip events (the level's rows of named clip calls).
  bool AnimationEvent(std::string_view name) override;
  void Injection_Work_Done();
  void Stitching_Work_Stop();
  void Cream_Working_MethodBtn();

 protected:
  void RegisterInstance() override { instance = this; }

 private:
  void ScrollToolBar(int n);
  void ToolArrived(int n);
  void DippingDone();
  void TrayAway();
  void TowelAway();
};

}  // namespace game
