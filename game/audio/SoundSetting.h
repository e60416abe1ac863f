#pragma once
// The settings panel's logic: a sound switch (the volume of both sources of the
// scene's sound manager) and a music switch (mute of the surviving music
// object), both kept in the store, plus the close and home buttons. The panel
// wakes with its scene, applies the stored switches and hides itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Step.h"
#include "engine/ui/Sprite.h"

namespace eng {
class AudioSource;
}

namespace game {

class SoundSetting : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "SoundSetting";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::SceneObject> SoundButton{"SoundButton"};
  eng::Ref<eng::SceneObject> MusicButton{"MusicButton"};
  eng::Ref<eng::SceneObject> SettingPannel{"SettingPannel"};
  eng::Sprite VolumeOffImg, VolumeOnImg;
  eng::Sprite MusicOffImg, MusicOnImg;

  void Awake() override;

  void SoundBtn();
  void MusicBtn();
  void Cross();
  void HomeMethod();

 private:
  void ShowPicture(const eng::Ref<eng::SceneObject>& button, const eng::Sprite& picture);
  void SetSoundVolume(float v);
  eng::Step GoHome();

  eng::Ref<eng::AudioSource> BGAudioSource{"BGAudioSource"};
};

}  // namespace game
