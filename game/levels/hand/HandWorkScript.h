#pragma once
// The hand operation's controller: the shared level frame plus the hand's own
// fields, tool bar and treatment steps.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Step.h"
#include "game/core/LevelFrame.h"

namespace game {

inline constexpr LevelTraits kHandTraits{"hand", true, true, -1, "Change", DragToolNumber::First};

class HandWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "HandWorkScript";
  const char* KindName() const override { return kKind; }
  HandWorkScript() : LevelFrame(kHandTraits) {}

  static inline eng::Ref<HandWorkScript> instance{"HandWorkScript.instance"};

  eng::List<eng::SceneObject> SkinScratchobj{"SkinScratchobj"};
  eng::List<eng::SceneObject> IceIndication{"IceIndication"};
  std::vector<eng::Vec3> StarparticlePos;
  eng::Ref<eng::SceneObject> CircleIndication{"CircleIndication"};
  eng::Ref<eng::SceneObject> CircleIndication3{"CircleIndication3"};
  eng::Ref<eng::SceneObject> StitchingObj{"StitchingObj"};
  eng::Ref<eng::SceneObject> StitchingBtn{"StitchingBtn"};
  eng::Ref<eng::SceneObject> BlueBelt{"BlueBelt"};
  eng::Ref<eng::SceneObject> SaprayCap{"SaprayCap"};
  eng::Ref<eng::SceneObject> Saprayparticle{"Saprayparticle"};

  // Tool bar (HandToolBar.cpp).
  void ToolMethod(int IndexTool);

  // Treatment steps.
  void Sprit_Bottle_Method();
  void Picker_Dipping_Method();
  void Cotton_Work_Done();
  void Stitching_Working();
  void ColdIce_Work_Done();
  void Cream_Tool_ApplyingDrag();
  void Cream_Filled_Method(int index);
  void Liquid_Applied_Done();
  void SaprayBottle_Method();

  // StarparticlePos[i], reported like a list index when it is past the end.
  eng::Vec3 StarPosition(long i) const;

  // Clip events (the level's rows of named clip calls).
  bool AnimationEvent(std::string_view name) override;
  void Stitching_Work_Stop2();
  void IceCube_Working_MethodBtn();

 protected:
  void RegisterInstance() override { instance = this; }

 private:
  // Arrival actions of the tool bar, one per tool (run when the bar has scrolled).
  void SpiritBottleArrived();
  void TrayArrived();
  void BlueBeltArrived();
  void StitcherArrived();
  void IceArrived();
  void CreamTubeArrived();
  void SprayBottleArrived();
  void BandageArrived();
  void SprayCapOff(size_t row);

  void DippingDone();

  void Spray(int cycle);
  void SprayTail(int cycle);

  eng::Step Wait1();
  eng::Step Wait2();
  eng::Step Wait3();
  eng::Step Wait4();
};

}  // namespace game
