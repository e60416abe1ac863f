#pragma once
// The appendix operation's controller: the shared level frame plus the
// appendix's own fields, tool bar and steps (opening and removal in
// AppendexOpening.cpp, cleaning and dressing in AppendexDressing.cpp).
#include "engine/time/Step.h"
#include "game/core/LevelFrame.h"

namespace game {

inline constexpr LevelTraits kAppendixTraits{"appendix", false, false, 2, nullptr, DragToolNumber::Thired};

class AppendexWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "AppendexWorkScript";
  const char* KindName() const override { return kKind; }
  AppendexWorkScript() : LevelFrame(kAppendixTraits) {}

  static inline eng::Ref<AppendexWorkScript> instance{"AppendexWorkScript.instance"};

  static constexpr int kToolCount = 13;

  // The appendix's own fields (the shared ones live in LevelFrame).
  eng::List<eng::SceneObject> YellowSpritObj{"YellowSpritObj"};
  eng::Ref<eng::SceneObject> StitchingObj1{"StitchingObj1"};
  eng::Ref<eng::SceneObject> StitchingBtn1{"StitchingBtn1"};
  eng::Ref<eng::SceneObject> StitchingObj2{"StitchingObj2"};
  eng::Ref<eng::SceneObject> StitchingBtn2{"StitchingBtn2"};
  eng::Ref<eng::SceneObject> CircleIndication1{"CircleIndication1"};
  eng::Ref<eng::SceneObject> CircleIndication3{"CircleIndication3"};
  eng::Ref<eng::SceneObject> HandIndication4{"HandIndication4"};
  eng::Ref<eng::SceneObject> HandIndication5{"HandIndication5"};
  eng::Sprite CutRedSkin;
  eng::Ref<eng::SceneObject> SaprayCap1{"SaprayCap1"};
  eng::Ref<eng::SceneObject> Saprayparticle1{"Saprayparticle1"};
  eng::Ref<eng::SceneObject> WhitelineDraw{"WhitelineDraw"};
  eng::Ref<eng::SceneObject> AppendexCut{"AppendexCut"};
  eng::Ref<eng::SceneObject> AppendexCleanCut{"AppendexCleanCut"};
  eng::Ref<eng::SceneObject> AppendexAppendexCuttingBtn{"AppendexAppendexCuttingBtn"};
  eng::Ref<eng::SceneObject> Holder1{"Holder1"};
  eng::Ref<eng::SceneObject> Holder2{"Holder2"};
  eng::Ref<eng::SceneObject> AppendexCut1{"AppendexCut1"};
  eng::Ref<eng::SceneObject> AppendexCut2{"AppendexCut2"};
  eng::Ref<eng::SceneObject> AppendexCut3{"AppendexCut3"};
  eng::Ref<eng::SceneObject> AppendexCut4{"AppendexCut4"};
  eng::Ref<eng::SceneObject> ScissorObj{"ScissorObj"};
  eng::Ref<eng::SceneObject> ScissorRightSide{"ScissorRightSide"};
  eng::Ref<eng::SceneObject> ScissorLeftSide{"ScissorLeftSide"};
  eng::Ref<eng::SceneObject> SmallIntestinevein{"SmallIntestinevein"};
  eng::Ref<eng::SceneObject> Tray2{"Tray2"};
  eng::Ref<eng::SceneObject> TrayPlate2{"TrayPlate2"};
  eng::Ref<eng::SceneObject> SaprayCap2{"SaprayCap2"};
  eng::Ref<eng::SceneObject> Saprayparticle2{"Saprayparticle2"};

  // ---- tool bar ----
  void ToolMethod(int IndexTool);
  // The appendix drag set-up of tool i: a fresh drag behaviour recording the
  // tool's place now, snapping back there on release.
  void MakeToolDraggable(int i);
  // A spray bottle's cap comes off; then the bottle (tool) becomes draggable and hint shows.
  void StartCapSequence(eng::Ref<eng::SceneObject> cap, int tool, int hint);

  // ---- opening and removal ----
  void PinpPen_Work_Method();
  void Appendex_Work_Method();
  void Cotton_Work_Done();
  void Apendex_Open_Method();
  void Scissor_Work_Method();
  void Appendex_Work_Method2();
  void Stitching_Working1();
  void Stitching_Working2();
  eng::Step Wait2();

  // ---- cleaning and dressing ----
  void SaprayBottle_Method1();
  void SaprayBottle_Method2();
  void Sprit_Bottle_Method();
  void Picker_Dipping_Method();
  void ColdIce_Work_Done();
  void Cream_Tool_ApplyingDrag();
  void Cream_Filled_Method(int index);
  void Liquid_Applied_Done();
  eng::Step Wait3();

  int openStage() const { return ApendexOpenCount; }

  // Clip events (the level's rows of named clip calls).
  bool AnimationEvent(std::string_view name) override;
  void Stitching_Work_Appendex_Stop1();
  void Stitching_Work_Appendex_Stop2();
  void Sapray1_Work_Appendex_Method();
  void Siprit1_Work_Appendex_Method();

 protected:
  void RegisterInstance() override { instance = this; }

 private:
  // End of a step with tool k: burst, completion sound, a voice, button k, hint.
  void EndOfStep(int k);
  void SprayCycle(int spray, int n);
  void DippingEnd();
  eng::Step wait5();
  eng::Step Wait1();
  eng::Step Wait4();
  eng::Step Wait10();
  int ApendexOpenCount = 0;
};

}  // namespace game
