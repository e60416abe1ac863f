/*
 * Runs a level from intro to exit as a chain of tweens and timed steps, each started by the end of
 * another or by a button. Start slides in the intro, ContinueBtn_Method opens the play area,
 * Surgery_Complete_Method brings the completion panel, and ContinueBtn_NextScene_Method leaves for
 * the selection scene. The level's traits choose the variants on the way. The object fields must
 * be filled before Start, since they are used unchecked.
 */
#include "game/core/LevelFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/Handler.h"
#include "game/audio/SoundManager.h"
#include "game/shell/LoadingScript.h"
#include "game/talk/TypeWriteText.h"
#include "game/talk/lipsing.h"

namespace game {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

void LevelFrame::SetButtonEnabled(eng::SceneObject& obj, bool on) { obj.Need<eng::Button>().SetEnabled(on); }

void LevelFrame::ShowTapHint(eng::SceneObject& hint, eng::SceneObject& button) {
  if (button.Need<eng::Button>().enabled()) hint.SetActive(true);
}

void LevelFrame::HideDragHints() {
  for (long i = 0; i < DragToolIndication.Count(); ++i) DragToolIndication[i]->SetActive(false);
}

void LevelFrame::LiftOverBottle(eng::SceneObject& picker) { picker.Need<eng::Canvas>().sortingOrder = 14; }

void LevelFrame::SoakCotton(eng::SceneObject& picker) {
  // The cotton has to be the picker's first child and carry an Image.
  picker.Child(0).Need<eng::Image>().sprite = SoftCotton;
  Dropsparticle->Play();
}

void LevelFrame::FinishStep() {
  Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  Random_Sounds();
}

void LevelFrame::PauseStitching(eng::SceneObject& stitching, eng::SceneObject& button) {
  PlayOnce(&SoundManager::StitchingSound);
  // Speed 0 freezes the clip where it stands, so going on needs the speed raised again, not a new
  // start.
  stitching.Need<eng::Animator>().speed = 0;
  SetButtonEnabled(button, true);
}

void LevelFrame::EnableNextButton(int k) {
  SetButtonEnabled(*AllToolBtnOption[k], true);
  SelectionIndication->SetActive(true);
}

// ---------------------------------------------------------------- intro

void LevelFrame::Start() {
  // DragScript reads this slot to learn which tool number hides the hints; a later level's Start
  // replaces it.
  live = this;
  RegisterInstance();
  PlayOnce(&SoundManager::ThingComeSound);
  eng::Tween(DrObj1, TweenKind::AnchoredPosition, Vec3(-674, -131), 1);
  eng::Tween(SurgeryStart1, TweenKind::AnchoredPosition, Vec3(67, -101), 1, Ease::Linear, 0,
             [this] { eng::W().StartStep(*this, Del()); });
  // This wait runs from Start, beside the slides: the doctor speaks after 1 s of slide and 1 s of
  // Del, at about 2 s, and the continue button sets off at 7 s.
  eng::W().StartStep(*this, Delaying1());
}

eng::Step LevelFrame::Del() {
  co_await eng::Seconds(1);
  PlayOnce(&SoundManager::DoctorSound1);
}

eng::Step LevelFrame::Delaying1() {
  co_await eng::Seconds(7);
  PlayOnce(&SoundManager::ThingComeSound);
  eng::Tween(ContinueBtn1, TweenKind::AnchoredPosition, Vec3(-35, 7), 1);
}

void LevelFrame::ContinueBtn_Method() {
  // One press ends the intro: a second tap while the panel slides away would start it all again.
  ContinueBtn1->Need<eng::Button>().interactable = false;
  // The caption holds back the tool bar: 1 s of panel slide, 0.5 s growing, 1.5 s standing and 0.5
  // s shrinking put the hint and the first button about 3.5 s after the press. Without the caption
  // the hint shows at once and no button is touched here.
  if (traits_.bloodAndBeltCaption) {
    BloodParticle->Play();
    PlayOnce(&SoundManager::ThingOutSound);
    eng::Tween(CutSceneObj1, TweenKind::AnchoredPosition, Vec3(8230, 0), 1, Ease::Linear, 0, [this] {
      eng::Tween(BeltText, TweenKind::Scale, Vec3(1, 1, 1), 0.5, Ease::Linear, 0,
                 [this] { eng::W().StartStep(*this, Del1()); });
    });
    return;
  }
  PlayOnce(&SoundManager::ThingOutSound);
  eng::Tween(CutSceneObj1, TweenKind::AnchoredPosition, Vec3(8230, 0), 1);
  SelectionIndication->SetActive(true);
}

eng::Step LevelFrame::Del1() {
  co_await eng::Seconds(1.5);
  eng::Tween(BeltText, TweenKind::Scale, Vec3(0, 0, 0), 0.5, Ease::Linear, 0, [this] {
    SelectionIndication->SetActive(true);
    SetButtonEnabled(*AllToolBtnOption[0], true);
  });
}

// ---------------------------------------------------------------- completion

void LevelFrame::Surgery_Complete_Method() {
  Levelparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  PlayOnce(&SoundManager::Victory);
  Random_Sounds();
  // CompletionPanelArrived plays this sound again about 1 s later, so levels with this trait sound
  // it twice.
  if (traits_.arrivalSoundBeforePanel) PlayOnce(&SoundManager::ThingComeSound);
  eng::Tween(CutSceneObj2, TweenKind::AnchoredPosition, Vec3(0, 0), 1, Ease::Linear, 0,
             [this] { CompletionPanelArrived(); });
}

void LevelFrame::CompletionPanelArrived() {
  eng::Tween(DrObj2, TweenKind::AnchoredPosition, Vec3(-691, -131), 1);
  DrText2->Need<TypeWriteText>().SetEnabled(true);
  PlayOnce(&SoundManager::ThingComeSound);
  eng::Tween(SurgeryStart2, TweenKind::AnchoredPosition, Vec3(79, -101), 1, Ease::Linear, 0, [this] {
    lipsing::Instance->onetime = true;
    // Both steps start together once the banner has landed, about 2 s after completion, so the
    // voice comes at about 3 s and the continue button at about 6 s.
    eng::W().StartStep(*this, Del2());
    eng::W().StartStep(*this, Delaying2());
  });
}

void LevelFrame::Random_Sounds() {
  SoundManager& sm = Sound();
  const int n = static_cast<int>(sm.CharacterSound.size());
  // An empty set of voices plays nothing and leaves R as it was.
  if (n == 0) return;
  // The upper bound has to be exclusive because R is used as an index: 4 voices give 0 to 3. The
  // same voice may come twice running.
  R = eng::W().random().Range(0, n);
  sm.PlayEffect(sm.CharacterSound[static_cast<size_t>(R)]);
}

eng::Step LevelFrame::Del2() {
  co_await eng::Seconds(1);
  PlayOnce(&SoundManager::DoctorSound2);
}

eng::Step LevelFrame::Delaying2() {
  co_await eng::Seconds(4);
  PlayOnce(&SoundManager::ThingComeSound);
  eng::Tween(ContinueBtn2, TweenKind::AnchoredPosition, Vec3(-10, 7), 1);
}

// ---------------------------------------------------------------- leaving

void LevelFrame::ContinueBtn_NextScene_Method() {
  // Level 0 is a value to store, so only negative numbers mean that nothing is written.
  if (traits_.selectLevelOnLeave >= 0) eng::W().store().SetInt("SelectLevel", traits_.selectLevelOnLeave);
  PlayOnce(&SoundManager::buttonClick);
  if (traits_.leaveLogLine) eng::Log::Info(traits_.leaveLogLine);
  eng::W().StartStep(*this, Wait());
}

eng::Step LevelFrame::Wait() {
  co_await eng::Seconds(1);
  GoThroughLoading("SelectionScene");
}

void LevelFrame::SettingON() {
  PlayOnce(&SoundManager::buttonClick);
  SettinngPanel->SetActive(true);
}

void LevelFrame::showAD() {
  // Without an ad handler the call simply does nothing.
  if (Handler* ads = Handler::Find()) ads->ShowInterstitialAd();
}

}  // namespace game
