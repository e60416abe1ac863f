#include "game/shell/LoadingScript.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/Handler.h"
#include "game/core/KeepFirst.h"

namespace game {

void GoThroughLoading(const std::string& target) {
  LoadingScript::sceneName = target;
  eng::W().LoadScene("LoadingScene");
}

void LoadingScript::Start() {
  LoadingTop->SetFillAmount(0);
  if (Handler* ads = Handler::Find()) ads->ShowMediumBanner(AdPosition::BottomLeft);
}

void LoadingScript::Update() {
  eng::Image& bar = *LoadingTop;
  if (bar.fillAmount() >= 1) {
    // A child must never be stuck here: with no target, or one no scene bears,
    // the main menu is loaded instead.
    if (sceneName.empty() || !eng::W().scenes().Has(sceneName)) {
      eng::Log::Error("loading screen has no scene named \"" + sceneName + "\" to load; going to MainMenu");
      eng::W().LoadScene("MainMenu");
      return;
    }
    eng::W().LoadScene(sceneName);
    return;
  }
  bar.SetFillAmount(bar.fillAmount() + static_cast<float>(eng::W().clock().deltaTime()) * 0.2f);
  if (bar.fillAmount() >= 0.9f)
    if (Handler* ads = Handler::Find()) ads->HideMediumBannerEvent();
}

void GameManager::Awake() {
  KeepFirst(instance, *this);
}

}  // namespace game
