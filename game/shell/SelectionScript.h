#pragma once
// The level selection: a carousel of section pages paged by two arrows; the
// visible page's button starts its operation through the loading screen. When
// the screen opens after a level, a short page change moves on to the page
// "SelectLevel" names.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "engine/ui/Button.h"

namespace game {

// The objects of page `page`: its card (the button) and the play badge on it.
std::string SelectionCardName(long page);
std::string SelectionBadgeName(long page);

class SelectionScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "SelectionScript";
  const char* KindName() const override { return kKind; }

  eng::List<eng::SceneObject> AllSectionBtn{"AllSectionBtn"};
  eng::List<eng::SceneObject> AllSectionBtnChild{"AllSectionBtnChild"};
  eng::Ref<eng::SceneObject> SettinngPanel{"SettinngPanel"};
  int Count = 0;
  eng::Ref<eng::Button> RightBtn{"RightBtn"};
  eng::Ref<eng::Button> LeftBtn{"LeftBtn"};

  void Start() override;

  void nextBtn();
  void backBtn();
  // The card's button: to the operation's scene, through the loading screen.
  void GoToLevel(const char* scene);
  void SettingON();

 private:
  // Both images of page i to `alpha` over `duration`; `done` runs when the
  // section button's own image gets there.
  void FadePage(long i, float alpha, double duration, std::function<void()> done = {});
  void SetPage(long i, bool active);
  void EnablePageButton(long i, bool on);
  void HideEveryPage();
  void LogCount();
  eng::Step GoLater(std::string scene);
};

}  // namespace game
