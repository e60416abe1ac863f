#pragma once
// The main menu: the ambulance drives in, two small banners are asked for,
// and the buttons play, open the settings, or open the exit panel and quit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"

namespace game {

class MainMenuCode : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "MainMenuCode";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::SceneObject> ExitPanel{"ExitPanel"};
  eng::Ref<eng::SceneObject> SettinngPanel{"SettinngPanel"};
  eng::Ref<eng::SceneObject> Ambeluance{"Ambeluance"};

  void Start() override;

  void PlayButton();
  void SettingON();
  void EXitON();
  void EXitOFF();
  void GameExit();
  void TestGameExit();

 private:
  eng::Step GoToSelection();
};

}  // namespace game
