/*
 * Starts the banners and the ambulance's entrance, then answers the button presses bound in
 * BuildMainMenuScene. Play alone is delayed, through a step; the other buttons act at once. The
 * builder must set the panel and ambulance references before they are used here.
 */
#include "game/shell/MainMenuCode.h"

#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "game/ads/Handler.h"
#include "game/audio/SoundManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

void MainMenuCode::Start() {
  if (Handler* ads = Handler::Find()) {
    ads->Show_SmallBanner1();
    ads->Show_SmallBanner2();
  }
  eng::Tween(Ambeluance, eng::TweenKind::AnchoredPosition, eng::Vec3(81, -60), 0.5, eng::Ease::OutBack, 1);
}

void MainMenuCode::PlayButton() {
  PlayOnce(&SoundManager::PlayBtnSound);
  eng::W().StartStep(*this, GoToSelection());
}

// The wait suspends this step without blocking, so the menu keeps running for that second before
// the loading screen is requested.
eng::Step MainMenuCode::GoToSelection() {
  co_await eng::Seconds(1);
  GoThroughLoading("SelectionScene");
}

void MainMenuCode::SettingON() {
  PlayOnce(&SoundManager::buttonClick);
  SettinngPanel->SetActive(true);
}

void MainMenuCode::EXitON() {
  PlayOnce(&SoundManager::buttonClick);
  ExitPanel->SetActive(true);
}

void MainMenuCode::EXitOFF() {
  PlayOnce(&SoundManager::buttonClick);
  ExitPanel->SetActive(false);
}

void MainMenuCode::GameExit() {
  PlayOnce(&SoundManager::buttonClick);
  eng::W().Quit();
}

void MainMenuCode::TestGameExit() { PlayOnce(&SoundManager::buttonClick); }

}  // namespace game
