// The hand's clip events: the stitching clip stops at its stitch, the ice clip ends the cooling.
#include "engine/time/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {
constexpr AnimationEventRow<HandWorkScript> kEvents[] = {
    {"Stitching_Work_Stop2", &HandWorkScript::Stitching_Work_Stop2},
    {"IceCube_Working_MethodBtn", &HandWorkScript::IceCube_Working_MethodBtn},
};
}  // namespace

bool HandWorkScript::AnimationEvent(std::string_view name) { return RunAnimationEvent(*this, kEvents, name); }

void HandWorkScript::Stitching_Work_Stop2() { PauseStitching(*StitchingObj, *StitchingBtn); }

void HandWorkScript::IceCube_Working_MethodBtn() {
  FinishStep();
  eng::Tween(BlueBelt, eng::TweenKind::AnchoredPosition, eng::Vec3(1660, -265), 0.5);
  PlayOnce(&SoundManager::ThingOutSound);
  EnableNextButton(4);
}

}  // namespace game
