/*
 * Shows one section page at a time and starts a scene after a delay. Start reads the stored
 * SelectLevel to choose the opening page change, and the arrow handlers move Count, hide all pages
 * and bring up the one at Count. One index picks a page's button in one list and its child image
 * in the other, so both lists must keep the same order.
 */
#include "game/shell/SelectionScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

using eng::TweenKind;

namespace {
// Page indices run from 0 to 5, so both lists need at least six entries.
constexpr int kLastPage = 5;
constexpr double kFade = 0.5;
}  // namespace

// Only the second tween carries `done`, so it runs once per page and not once per image.
void SelectionScript::FadePage(long i, float alpha, double duration, std::function<void()> done) {
  eng::Tween(*AllSectionBtnChild[i], TweenKind::Fade, eng::Vec3(alpha, 0), duration);
  eng::Tween(*AllSectionBtn[i], TweenKind::Fade, eng::Vec3(alpha, 0), duration, eng::Ease::Linear, 0, std::move(done));
}

void SelectionScript::SetPage(long i, bool active) { AllSectionBtn[i]->SetActive(active); }

void SelectionScript::EnablePageButton(long i, bool on) { AllSectionBtn[i]->Need<eng::Button>().SetEnabled(on); }

void SelectionScript::LogCount() { eng::Log::Info("Counter Value:" + std::to_string(Count)); }

void SelectionScript::Start() {
  const int v = eng::W().store().GetInt("SelectLevel");
  if (v == 0) {
    SetPage(0, true);
    FadePage(0, 1, kFade);
    LogCount();
    EnablePageButton(0, true);
  } else if (v == 1) {
    LeftBtn->interactable = true;
    EnablePageButton(0, false);
    // The swap waits for the fade-out to end, because switching page 0 off at once would cut the
    // fade short.
    FadePage(0, 0, kFade, [this] {
      SetPage(0, false);
      SetPage(1, true);
      FadePage(1, 1, kFade);
      EnablePageButton(1, true);
      Count = 1;
    });
  } else if (v == 2) {
    LeftBtn->interactable = true;
    SetPage(1, true);
    SetPage(0, false);
    FadePage(1, 1, 0);
    EnablePageButton(1, false);
    FadePage(1, 0, kFade, [this] {
      SetPage(1, false);
      SetPage(2, true);
      FadePage(2, 1, 0.2);
      EnablePageButton(2, true);
      Count = 2;
    });
  }
}

// Clears all pages, so callers need not know which one was showing; they must switch the page at
// Count back on afterwards.
void SelectionScript::HideEveryPage() {
  for (long j = 0; j < AllSectionBtn.Count(); ++j) {
    FadePage(j, 0, kFade);
    EnablePageButton(j, false);
    SetPage(j, false);
  }
}

void SelectionScript::nextBtn() {
  PlayOnce(&SoundManager::buttonClick);
  if (Count >= kLastPage) return;
  ++Count;
  LeftBtn->interactable = true;
  HideEveryPage();
  SetPage(Count, true);
  FadePage(Count, 1, kFade);
  LogCount();
  EnablePageButton(Count, true);
  // From page 4 a click makes Count 5 and turns this arrow off; backBtn turns it on again.
  if (Count >= kLastPage) RightBtn->interactable = false;
}

void SelectionScript::backBtn() {
  PlayOnce(&SoundManager::buttonClick);
  if (Count <= 0) return;
  --Count;
  RightBtn->interactable = true;
  HideEveryPage();
  SetPage(Count, true);
  EnablePageButton(Count, true);
  FadePage(Count, 1, kFade);
  LogCount();
  if (Count == 0) LeftBtn->interactable = false;
}

void SelectionScript::GoToLevel(const char* scene) {
  PlayOnce(&SoundManager::BtnSound);
  eng::W().StartStep(*this, GoLater(scene));
}

// `scene` is taken by value so that the coroutine holds its own copy through the one-second wait.
eng::Step SelectionScript::GoLater(std::string scene) {
  co_await eng::Seconds(1);
  GoThroughLoading(scene);
}

std::string SelectionCardName(long page) { return "SectionBtn" + std::to_string(page); }
std::string SelectionBadgeName(long page) { return "SectionPic" + std::to_string(page); }

void SelectionScript::SettingON() {
  PlayOnce(&SoundManager::buttonClick);
  SettinngPanel->SetActive(true);
}

}  // namespace game
