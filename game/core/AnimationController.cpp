#include "game/core/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/levels/appendix/AppendexWorkScript.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {

using Handler = void (AnimationController::*)();
struct EventRow {
  std::string_view name;
  Handler handler;
};

constexpr EventRow kEvents[] = {
    {"Injection_Work_Done", &AnimationController::Injection_Work_Done},
    {"Stitching_Work_Stop", &AnimationController::Stitching_Work_Stop},
    {"Cream_Working_MethodBtn", &AnimationController::Cream_Working_MethodBtn},
    {"Stitching_Work_Stop2", &AnimationController::Stitching_Work_Stop2},
    {"IceCube_Working_MethodBtn", &AnimationController::IceCube_Working_MethodBtn},
    {"Stitching_Work_Appendex_Stop1", &AnimationController::Stitching_Work_Appendex_Stop1},
    {"Stitching_Work_Appendex_Stop2", &AnimationController::Stitching_Work_Appendex_Stop2},
    {"Sapray1_Work_Appendex_Method", &AnimationController::Sapray1_Work_Appendex_Method},
    {"Siprit1_Work_Appendex_Method", &AnimationController::Siprit1_Work_Appendex_Method},
};

void PauseStitching(eng::SceneObject& stitching, eng::SceneObject& button) {
  PlayOnce(&SoundManager::StitchingSound);
  stitching.Need<eng::Animator>().speed = 0;
  LevelFrame::SetButtonEnabled(button, true);
}

void FinishStep(LevelFrame& level) {
  level.Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  level.Random_Sounds();
}

// Open tool n and show the tool-bar hint.
void OpenTool(LevelFrame& level, int n) { level.EnableNextButton(n); }

}  // namespace

bool AnimationController::OnAnimationEvent(std::string_view name) {
  for (const EventRow& row : kEvents) {
    if (row.name == name) {
      (this->*row.handler)();
      return true;
    }
  }
  return false;
}

void AnimationController::Injection_Work_Done() {
  ArmWorkScript& arm = *ArmWorkScript::instance;
  FinishStep(arm);
  eng::Ref<ArmWorkScript> level(&arm);
  eng::Tween(arm.DragTool.at(2), eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -265), 0.5, eng::Ease::Linear, 0,
             [level] { OpenTool(*level, 3); });
}

void AnimationController::Stitching_Work_Stop() {
  ArmWorkScript& arm = *ArmWorkScript::instance;
  PauseStitching(*arm.StitchingObj, *arm.StitchingBtn);
}

void AnimationController::Cream_Working_MethodBtn() {
  ArmWorkScript& arm = *ArmWorkScript::instance;
  FinishStep(arm);
  OpenTool(arm, 4);
}

void AnimationController::Stitching_Work_Stop2() {
  HandWorkScript& hand = *HandWorkScript::instance;
  PauseStitching(*hand.StitchingObj, *hand.StitchingBtn);
}

void AnimationController::IceCube_Working_MethodBtn() {
  HandWorkScript& hand = *HandWorkScript::instance;
  FinishStep(hand);
  eng::Tween(hand.BlueBelt, eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -265), 0.5);
  PlayOnce(&SoundManager::ThingOutSound);
  OpenTool(hand, 4);
}

void AnimationController::Stitching_Work_Appendex_Stop1() {
  AppendexWorkScript& app = *AppendexWorkScript::instance;
  PauseStitching(*app.StitchingObj1, *app.StitchingBtn1);
}

void AnimationController::Stitching_Work_Appendex_Stop2() {
  AppendexWorkScript& app = *AppendexWorkScript::instance;
  PauseStitching(*app.StitchingObj2, *app.StitchingBtn2);
}

void AnimationController::Sapray1_Work_Appendex_Method() {
  AppendexWorkScript& app = *AppendexWorkScript::instance;
  app.StitchingBtn1->SetActive(false);  // its seam is done, as the arm's clip hides its button
  FinishStep(app);
  OpenTool(app, 6);
}

void AnimationController::Siprit1_Work_Appendex_Method() {
  AppendexWorkScript& app = *AppendexWorkScript::instance;
  app.StitchingBtn2->SetActive(false);
  FinishStep(app);
  OpenTool(app, 8);
}

}  // namespace game
