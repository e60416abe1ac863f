#pragma once
// The part of a level controller that every operation shares: the intro
// cutscene, opening the play area, the completion cutscene and leaving. What
// differs between the levels is one row of data (LevelTraits), and what the
// level does on the named events of its clips.
#include <string_view>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/core/DragScript.h"

namespace game {

struct LevelTraits {
  const char* name;              // for logs and tests
  bool bloodAndBeltCaption;      // intro end starts the bleeding and pops the belt caption
  bool arrivalSoundBeforePanel;  // ThingComeSound before the completion panel moves
  int selectLevelOnLeave;        // "SelectLevel" written on leaving; -1 writes nothing
  const char* leaveLogLine;      // written on leaving; null for none
  DragToolNumber dragNumber;     // tools with this number hide the level's drag hints when grabbed
};


// One named clip event of a level and the step it runs.
template <class Level>
struct AnimationEventRow {
  std::string_view name;
  void (Level::*step)();
};

// Runs the row named `name`; false when there is none.
template <class Level, size_t N>
bool RunAnimationEvent(Level& level, const AnimationEventRow<Level> (&rows)[N], std::string_view name) {
  for (const AnimationEventRow<Level>& row : rows)
    if (row.name == name) {
      (level.*row.step)();
      return true;
    }
  return false;
}

class LevelFrame : public eng::Behaviour {
 public:
  explicit LevelFrame(const LevelTraits& traits) : traits_(traits) {}
  const LevelTraits& traits() const { return traits_; }

  // The level being played (one at a time), from its Start on.
  static inline eng::Ref<LevelFrame> live{"LevelFrame.live"};

  // A named event of one of the level's clips; false when the level has none of that name.
  virtual bool AnimationEvent(std::string_view /*name*/) { return false; }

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
  // A tool was picked up: the drag hints have done their work.
  void HideDragHints();
  // Then-actions of the picker's dip into the spirit: it rises over the
  // bottle's drawing layer, and its cotton soaks (drops fall from it).
  void LiftOverBottle(eng::SceneObject& picker);
  void SoakCotton(eng::SceneObject& picker);
  // A step is done: the task sparkle, its sound and a voice.
  void FinishStep();
  // A stitching clip stops at a stitch and hands the stitch button back.
  static void PauseStitching(eng::SceneObject& stitching, eng::SceneObject& button);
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
