#pragma once
// The part of a level controller that all three operations share: the intro
// cutscene, opening the play area, the completion cutscene and leaving. What
// differs between the levels is one row of data (LevelTraits).
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace game {

struct LevelTraits {
  const char* name;              // for logs and tests
  bool bloodAndBeltCaption;      // intro end starts the bleeding and pops the belt caption
  bool arrivalSoundBeforePanel;  // ThingComeSound before the completion panel moves
  int selectLevelOnLeave;        // "SelectLevel" written on leaving; -1 writes nothing
  const char* leaveLogLine;      // written on leaving; null for none
};

inline constexpr LevelTraits kHandTraits{"hand", true, true, -1, "Change"};
inline constexpr LevelTraits kArmTraits{"arm", false, true, 1, nullptr};
inline constexpr LevelTraits kAppendixTraits{"appendix", false, false, 2, nullptr};

class LevelFrame : public eng::Behaviour {
 public:
  explicit LevelFrame(const LevelTraits& traits) : traits_(traits) {}
  const LevelTraits& traits() const { return traits_; }

  // ---- frame fields ----
  eng::Ref<eng::SceneObject> SettinngPanel{"SettinngPanel"};
  eng::Ref<eng::SceneObject> CutSceneObj1{"CutSceneObj1"};
  eng::Ref<eng::SceneObject> SurgeryStart1{"SurgeryStart1"};
  eng::Ref<eng::SceneObject> DrObj1{"DrObj1"};
  eng::Ref<eng::SceneObject> ContinueBtn1{"ContinueBtn1"};
  eng::Ref<eng::SceneObject> CutSceneObj2{"CutSceneObj2"};
  eng::Ref<eng::SceneObject> SurgeryStart2{"SurgeryStart2"};
  eng::Ref<eng::SceneObject> DrObj2{"DrObj2"};
  eng::Ref<eng::SceneObject> DrText2{"DrText2"};
  eng::Ref<eng::SceneObject> ContinueBtn2{"ContinueBtn2"};
  eng::Ref<eng::ParticleEffect> Levelparticle{"Levelparticle"};
  int R = 0;
  eng::List<eng::SceneObject> AllToolBtnOption{"AllToolBtnOption"};
  eng::Ref<eng::SceneObject> SelectionIndication{"SelectionIndication"};
  // Hand frame extras.
  eng::Ref<eng::ParticleEffect> BloodParticle{"BloodParticle"};
  eng::Ref<eng::SceneObject> BeltText{"BeltText"};

  // ---- shared step fields (each level says how it uses them) ----
  eng::Ref<eng::SceneObject> ToolsContent{"ToolsContent"};
  eng::List<eng::SceneObject> DragTool{"DragTool"};
  eng::List<eng::SceneObject> DragToolIndication{"DragToolIndication"};
  int IndexToolCount = 0;
  eng::Ref<eng::SceneObject> HandIndication1{"HandIndication1"};
  eng::Ref<eng::SceneObject> HandIndication2{"HandIndication2"};
  eng::Ref<eng::SceneObject> HandIndication3{"HandIndication3"};
  eng::Ref<eng::SceneObject> CircleIndication2{"CircleIndication2"};
  eng::List<eng::SceneObject> SkinCircleIndication{"SkinCircleIndication"};
  eng::List<eng::SceneObject> RedScratchobj{"RedScratchobj"};
  eng::List<eng::SceneObject> AllCreamsObj{"AllCreamsObj"};
  eng::List<eng::SceneObject> AllWhiteCreamsObj{"AllWhiteCreamsObj"};
  eng::Ref<eng::SceneObject> Cap{"Cap"};
  eng::Ref<eng::SceneObject> Tray{"Tray"};
  eng::Ref<eng::SceneObject> TrayPlate{"TrayPlate"};
  eng::Ref<eng::SceneObject> SprintBtn{"SprintBtn"};
  eng::Ref<eng::SceneObject> RedCotton{"RedCotton"};
  eng::Sprite SoftCotton;
  eng::Ref<eng::ParticleEffect> Dropsparticle{"Dropsparticle"};
  eng::Ref<eng::Canvas> CanvasObj{"CanvasObj"};
  eng::Ref<eng::SceneObject> Bandage1{"Bandage1"};
  eng::Ref<eng::SceneObject> BlueBar{"BlueBar"};
  eng::Ref<eng::ParticleEffect> Taskparticle{"Taskparticle"};

  // ---- frame methods ----
  void Start() override;
  void ContinueBtn_Method();
  void Surgery_Complete_Method();
  void Random_Sounds();
  void ContinueBtn_NextScene_Method();
  void SettingON();
  void showAD();

  // Shared by the level steps: enable the button of AllToolBtnOption[k] and show the tool-bar hint.
  void EnableNextButton(int k);
  // Enables or disables the button component of an object.
  static void SetButtonEnabled(eng::SceneObject& obj, bool on);
  // Shows a tap hint only while its button still waits for the tap: a quick
  // child may have tapped it before the tool bar finished scrolling.
  static void ShowTapHint(eng::SceneObject& hint, eng::SceneObject& button);

 protected:
  // Stores this controller in its class's static instance.
  virtual void RegisterInstance() = 0;

 private:
  eng::Step Del();
  eng::Step Delaying1();
  eng::Step Del1();
  eng::Step Del2();
  eng::Step Delaying2();
  eng::Step Wait();
  void CompletionPanelArrived();
  const LevelTraits& traits_;
};

}  // namespace game
