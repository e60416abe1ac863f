// The appendix from the first pen stroke to the closed incision: marking,
// the first cut, the holders, the opening stages, the scissors, freeing the
// appendix and the two stitchings.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

const Vec3 kParking(1660, -265);

using Picture = eng::Ref<eng::SceneObject> AppendexWorkScript::*;

// Opening stages 0 to 4: two pictures switched (in this order), the holders
// jump, the button comes back; stage 2 ends the opening instead.
struct StageRow {
  // A pointer to member, so this constant table can name pictures before a level exists;
  // Apendex_Open_Method resolves it on its own object.
  Picture first;
  bool showFirst;
  Picture second;
  bool showSecond;
  Vec3 holder1, holder2;
  bool opened;  // the incision is fully open: the scissors come next
};

// Indexed by ApendexOpenCount. Rows 3 and 4 undo rows 2 and 1: row 3 brings back AppendexCut3 with
// the holders where row 1 put them, and row 4 brings back AppendexCut2 with the holders of row 0.
const StageRow kStages[] = {
    {&AppendexWorkScript::AppendexCut, false, &AppendexWorkScript::AppendexCut2, true, {-149, 286, 0}, {142, -249, 0}, false},
    {&AppendexWorkScript::AppendexCut2, false, &AppendexWorkScript::AppendexCut3, true, {-197, 343, 0}, {256, -252, 0}, false},
    {&AppendexWorkScript::AppendexCut3, false, &AppendexWorkScript::AppendexCut4, true, {-525, 486, 0}, {256, -253, 0}, true},
    {&AppendexWorkScript::AppendexCut3, true, &AppendexWorkScript::AppendexCut4, false, {-197, 343, 0}, {256, -252, 0}, false},
    {&AppendexWorkScript::AppendexCut2, true, &AppendexWorkScript::AppendexCut3, false, {-149, 286, 0}, {142, -249, 0}, false},
};
// One past the table: stage 5 has no row and is handled after the lookup.
constexpr int kLastStage = 5;

}  // namespace

// The shared close of a step; k is the index of the tool button to open next, so the pen's step,
// tool 0, passes 1.
void AppendexWorkScript::EndOfStep(int k) {
  Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
  EnableNextButton(k);
}

// ---------------------------------------------------------------- marking and the first cut

void AppendexWorkScript::PinpPen_Work_Method() {
  eng::Tween(*DragTool[0], TweenKind::AnchoredPosition, Vec3(79, -20), 0.5, Ease::Linear, 0, [this] {
    // The fill and the pen's stroke both last 2, so the line grows along with the pen. Change one
    // duration and the other has to follow.
    eng::Tween(WhitelineDraw, TweenKind::Fill, Vec3(1, 0, 0), 2);
    eng::Tween(*DragTool[0], TweenKind::AnchoredPosition, Vec3(344, 150), 2, Ease::Linear, 0, [this] {
      eng::Tween(*DragTool[0], TweenKind::AnchoredPosition, kParking, 1, Ease::Linear, 0, [this] { EndOfStep(1); });
    });
  });
}

void AppendexWorkScript::Appendex_Work_Method() {
  eng::Tween(*DragTool[1], TweenKind::AnchoredPosition, Vec3(-70, -30), 0.5, Ease::Linear, 0, [this] {
    eng::Tween(AppendexCut, TweenKind::Fill, Vec3(1, 0, 0), 3.5);
    eng::Tween(*DragTool[1], TweenKind::AnchoredPosition, Vec3(383, 258), 3.5, Ease::Linear, 0, [this] {
      // The white line goes only after the cut has been drawn in full, so the mark stays visible
      // during the stroke.
      WhitelineDraw->SetActive(false);
      eng::Tween(*DragTool[1], TweenKind::AnchoredPosition, kParking, 1, Ease::Linear, 0, [this] { EndOfStep(2); });
    });
  });
}

// ---------------------------------------------------------------- after the wiping: the holders come in

void AppendexWorkScript::Cotton_Work_Done() { eng::W().StartStep(*this, Wait2()); }

eng::Step AppendexWorkScript::Wait2() {
  co_await eng::Seconds(1);
  eng::Tween(*DragTool[2], TweenKind::AnchoredPosition, Vec3(-78, -22), 0.5, Ease::Linear, 0, [this] {
    eng::Tween(Tray, TweenKind::AnchoredPosition, kParking, 1, Ease::Linear, 0, [this] {
      PlayOnce(&SoundManager::TaskCompleteSound);
      eng::Tween(Holder1, TweenKind::AnchoredPosition, Vec3(-128, 226), 1);
      // Both holders take 1, so a callback on the second is enough to know that both have arrived
      // before the opening button works.
      eng::Tween(Holder2, TweenKind::AnchoredPosition, Vec3(123, -204), 1, Ease::Linear, 0, [this] {
        SetButtonEnabled(*AppendexAppendexCuttingBtn, true);
        HandIndication1->SetActive(true);
      });
    });
  });
}

// ---------------------------------------------------------------- opening and closing

void AppendexWorkScript::Apendex_Open_Method() {
  // Switched off before anything else; only stages that expect another press switch it on again.
  SetButtonEnabled(*AppendexAppendexCuttingBtn, false);
  PlayOnce(&SoundManager::buttonClick);
  // Presses run 0, 1, 2; stage 2 returns without raising the count, so it rests at 2 until Wait4
  // sets 3. Then 3, 4 and 5 close the incision.
  const int stage = ApendexOpenCount;
  if (stage >= 0 && stage < kLastStage) {
    const StageRow& row = kStages[stage];
    (this->*row.first)->SetActive(row.showFirst);
    (this->*row.second)->SetActive(row.showSecond);
    // Set directly instead of tweened, so the holders jump in the same call that swaps the
    // pictures.
    Holder1->localPosition = row.holder1;
    Holder2->localPosition = row.holder2;
    if (row.opened) {
      Taskparticle->Play();
      EnableNextButton(3);
      HandIndication1->SetActive(false);
      return;
    }
    SetButtonEnabled(*AppendexAppendexCuttingBtn, true);
    ApendexOpenCount = stage + 1;
    return;
  }
  // A count outside 0 to 5 does nothing more, and the button stays off.
  if (stage != kLastStage) return;
  // Closed: the skin stitching takes the place of the incision pictures; the holders leave.
  eng::Log::Info("IN");
  StitchingObj2->SetActive(true);
  AppendexCut1->SetActive(false);
  // Row 4 left AppendexCut2 showing, so it has to be hidden here.
  AppendexCut2->SetActive(false);
  eng::Tween(Holder1, TweenKind::AnchoredPosition, Vec3(2128, 226), 1);
  eng::Tween(Holder2, TweenKind::AnchoredPosition, Vec3(2123, -204), 1);
  EndOfStep(7);
  HandIndication1->SetActive(false);
}

// ---------------------------------------------------------------- scissors and freeing the appendix

void AppendexWorkScript::Scissor_Work_Method() {
  ScissorObj->SetActive(true);
  eng::Tween(ScissorRightSide, TweenKind::Rotation, Vec3(0, 0, 0), 0.5, eng::kDefaultEase);
  // Both halves turn for the same 0.5, so the callback on the left one marks the end of both. Tool
  // 4 is scaled up just after its button opens.
  eng::Tween(ScissorLeftSide, TweenKind::Rotation, Vec3(0, 0, 0), 0.5, eng::kDefaultEase, 0, [this] {
    EndOfStep(4);
    eng::Tween(*DragTool[4], TweenKind::Scale, Vec3(1, 1, 1), 0.1, eng::kDefaultEase);
  });
}

void AppendexWorkScript::Appendex_Work_Method2() {
  eng::Tween(*DragTool[4], TweenKind::AnchoredPosition, Vec3(-75, 203), 0.5, Ease::Linear, 0, [this] {
    eng::Tween(*DragTool[4], TweenKind::AnchoredPosition, Vec3(-41, 147), 0.5);
    eng::Tween(ScissorObj, TweenKind::AnchoredPosition, Vec3(525, 180), 0.5);
    // Three moves of 0.5 start together; the last carries the callback, so wait5 starts when all
    // have run their time.
    eng::Tween(SmallIntestinevein, TweenKind::Rotation, Vec3(0, 0, -40), 0.5, Ease::Linear, 0,
               [this] { eng::W().StartStep(*this, wait5()); });
  });
}

eng::Step AppendexWorkScript::wait5() {
  co_await eng::Seconds(0.5);
  // The scissors carry the appendix away: it keeps its place on screen as it changes hands.
  SmallIntestinevein->SetParent(ScissorObj.Need(), true);
  // Has to come after the change of parent, or the scissors would leave without the appendix. Tool
  // 4 goes to the same point in the same time.
  eng::Tween(ScissorObj, TweenKind::AnchoredPosition, Vec3(2696, 268), 0.5);
  eng::Tween(*DragTool[4], TweenKind::AnchoredPosition, Vec3(2696, 268), 0.5);
  EndOfStep(5);
}

// ---------------------------------------------------------------- stitching, one segment per tap

void AppendexWorkScript::Stitching_Working1() {
  // Setting the speed to 1 lets the held clip run to its next event. InnerStitchingClip pauses at
  // 1 and 2 and ends at 3, so three taps fill the seam to 0.34, 0.67 and 1. The button goes off so
  // that a tap during a segment does not count.
  HandIndication4->SetActive(false);
  PlayOnce(&SoundManager::StitchingSound);
  StitchingObj1->Need<eng::Animator>().speed = 1;
  SetButtonEnabled(*StitchingBtn1, false);
}

// The skin seam works the same way on its own clip and button; the event at 3 hides the button and
// opens tool 8.
void AppendexWorkScript::Stitching_Working2() {
  PlayOnce(&SoundManager::StitchingSound);
  HandIndication3->SetActive(false);
  StitchingObj2->Need<eng::Animator>().speed = 1;
  SetButtonEnabled(*StitchingBtn2, false);
}

}  // namespace game
