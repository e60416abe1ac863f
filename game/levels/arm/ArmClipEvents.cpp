// The arm's clip events: the injection and the cream end their steps, the
// stitching clip stops at its stitch.
#include "engine/time/Tween.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {
constexpr AnimationEventRow<ArmWorkScript> kEvents[] = {
    {"Injection_Work_Done", &ArmWorkScript::Injection_Work_Done},
    {"Stitching_Work_Stop", &ArmWorkScript::Stitching_Work_Stop},
    {"Cream_Working_MethodBtn", &ArmWorkScript::Cream_Working_MethodBtn},
};
}  // namespace

bool ArmWorkScript::AnimationEvent(std::string_view name) { return RunAnimationEvent(*this, kEvents, name); }

void ArmWorkScript::Injection_Work_Done() {
  FinishStep();
  eng::Ref<ArmWorkScript> level(this);
  eng::Tween(DragTool.at(2), eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -265), 0.5, eng::Ease::Linear, 0,
             [level] { level->EnableNextButton(3); });
}

void ArmWorkScript::Stitching_Work_Stop() { PauseStitching(*StitchingObj, *StitchingBtn); }

void ArmWorkScript::Cream_Working_MethodBtn() {
  FinishStep();
  EnableNextButton(4);
}

}  // namespace game
