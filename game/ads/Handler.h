#pragma once
// The advertising facade the game asks for ads. It is looked up among the
// loaded scene objects at each use; without one, every request is skipped.
// The game relies on nothing coming back except the reward callback.
#include <functional>

#include "engine/core/Component.h"

namespace game {

// Banner positions as the ads SDK numbers them.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

class Handler : public eng::Behaviour {
 public:
  virtual void ShowInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual void ShowMediumBanner(AdPosition position) = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual void Show_SmallBanner1() = 0;
  virtual void Show_SmallBanner2() = 0;
  virtual void ShowRewardedAdsBoth(std::function<void()> reward) = 0;

  // The facade in the loaded scenes, or null.
  static Handler* Find();
};

}  // namespace game
