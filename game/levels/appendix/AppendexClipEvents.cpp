// The appendix's clip events: each stitching clip stops at its stitch, and
// each seam's last clip hides its button and ends its step.
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {
constexpr AnimationEventRow<AppendexWorkScript> kEvents[] = {
    {"Stitching_Work_Appendex_Stop1", &AppendexWorkScript::Stitching_Work_Appendex_Stop1},
    {"Stitching_Work_Appendex_Stop2", &AppendexWorkScript::Stitching_Work_Appendex_Stop2},
    {"Sapray1_Work_Appendex_Method", &AppendexWorkScript::Sapray1_Work_Appendex_Method},
    {"Siprit1_Work_Appendex_Method", &AppendexWorkScript::Siprit1_Work_Appendex_Method},
};
}  // namespace

bool AppendexWorkScript::AnimationEvent(std::string_view name) { return RunAnimationEvent(*this, kEvents, name); }

void AppendexWorkScript::Stitching_Work_Appendex_Stop1() { PauseStitching(*StitchingObj1, *StitchingBtn1); }

void AppendexWorkScript::Stitching_Work_Appendex_Stop2() { PauseStitching(*StitchingObj2, *StitchingBtn2); }

void AppendexWorkScript::Sapray1_Work_Appendex_Method() {
  StitchingBtn1->SetActive(false);  // its seam is done, as the arm's clip hides its button
  FinishStep();
  EnableNextButton(6);
}

void AppendexWorkScript::Siprit1_Work_Appendex_Method() {
  StitchingBtn2->SetActive(false);
  FinishStep();
  EnableNextButton(8);
}

}  // namespace game
