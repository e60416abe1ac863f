#pragma once
// The appendix operation's controller: the shared level frame plus the
// appendix's own fields, tool bar and steps.
#include "game/core/LevelFrame.h"

namespace game {

class AppendexWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "AppendexWorkScript";
  const char* KindName() const override { return kKind; }
  AppendexWorkScript() : LevelFrame(kAppendixTraits) {}

  static inline eng::Ref<AppendexWorkScript> instance{"AppendexWorkScript.instance"};

  eng::List<eng::SceneObject> YellowSpritObj{"YellowSpritObj"};
  eng::Ref<eng::SceneObject> StitchingObj1{"StitchingObj1"};
  eng::Ref<eng::SceneObject> StitchingObj2{"StitchingObj2"};
  eng::Ref<eng::SceneObject> StitchingBtn1{"StitchingBtn1"};
  eng::Ref<eng::SceneObject> StitchingBtn2{"StitchingBtn2"};
  eng::Ref<eng::SceneObject> AppendexAppendexCuttingBtn{"AppendexAppendexCuttingBtn"};
  eng::Ref<eng::SceneObject> CircleIndication1{"CircleIndication1"};
  eng::Ref<eng::SceneObject> CircleIndication3{"CircleIndication3"};
  eng::Ref<eng::SceneObject> HandIndication4{"HandIndication4"};
  eng::Ref<eng::SceneObject> HandIndication5{"HandIndication5"};
  eng::Sprite CutRedSkin;
  eng::Ref<eng::SceneObject> SaprayCap1{"SaprayCap1"};
  eng::Ref<eng::SceneObject> Saprayparticle1{"Saprayparticle1"};
  eng::Ref<eng::SceneObject> SaprayCap2{"SaprayCap2"};
  eng::Ref<eng::SceneObject> Saprayparticle2{"Saprayparticle2"};
  eng::Ref<eng::SceneObject> WhitelineDraw{"WhitelineDraw"};
  eng::Ref<eng::SceneObject> AppendexCut{"AppendexCut"};
  eng::Ref<eng::SceneObject> AppendexCleanCut{"AppendexCleanCut"};
  eng::Ref<eng::SceneObject> AppendexCut1{"AppendexCut1"};
  eng::Ref<eng::SceneObject> AppendexCut2{"AppendexCut2"};
  eng::Ref<eng::SceneObject> AppendexCut3{"AppendexCut3"};
  eng::Ref<eng::SceneObject> AppendexCut4{"AppendexCut4"};
  eng::Ref<eng::SceneObject> Holder1{"Holder1"};
  eng::Ref<eng::SceneObject> Holder2{"Holder2"};
  eng::Ref<eng::SceneObject> ScissorObj{"ScissorObj"};
  eng::Ref<eng::SceneObject> ScissorRightSide{"ScissorRightSide"};
  eng::Ref<eng::SceneObject> ScissorLeftSide{"ScissorLeftSide"};
  eng::Ref<eng::SceneObject> SmallIntestinevein{"SmallIntestinevein"};
  eng::Ref<eng::SceneObject> Tray2{"Tray2"};
  eng::Ref<eng::SceneObject> TrayPlate2{"TrayPlate2"};

  void ToolMethod(int IndexTool);

 protected:
  void RegisterInstance() override { instance = this; }

 private:
  int ApendexOpenCount = 0;
};

}  // namespace game
