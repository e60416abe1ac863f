/*
 * Turns two stored numbers into volume, mute and button pictures. Awake applies them once, and
 * each press reads the stored value again, writes the opposite and applies it at once, so the
 * store is the only record of a switch's state.
 */
#include "game/audio/SoundSetting.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

namespace {
// Stored sense: 0 means on (the default of a key never written), 1 means off.
constexpr int kOn = 0;
// Awake acts on 0 and 1 alone, while the buttons take any value other than 0 as off: a stored 5
// changes nothing on waking and becomes 0 at the next press.
constexpr int kOff = 1;
}  // namespace

void SoundSetting::ShowPicture(const eng::Ref<eng::SceneObject>& button, const eng::Sprite& picture) {
  button->Need<eng::Image>().sprite = picture;
}

void SoundSetting::SetSoundVolume(float v) {
  SoundManager& sm = Sound();
  sm.AuioSource->SetVolume(v);
  sm.AuioSource2->SetVolume(v);
}

void SoundSetting::Awake() {
  // Kept for MusicBtn as well, so the tag is searched only once per panel.
  if (eng::SceneObject* music = eng::W().FindWithTag("BGAudioSource")) BGAudioSource = music->Get<eng::AudioSource>();

  eng::SettingsStore& store = eng::W().store();
  const int volume = store.GetInt("Volume");
  if (volume == kOff) {
    eng::Log::Info("1");
    SetSoundVolume(0);
    ShowPicture(SoundButton, VolumeOffImg);
  } else if (volume == kOn) {
    eng::Log::Info("1");
    SetSoundVolume(1);
    ShowPicture(SoundButton, VolumeOnImg);
  }

  const int music = store.GetInt("Music");
  if (music == kOff) {
    eng::Log::Info("2");
    ShowPicture(MusicButton, MusicOffImg);
    BGAudioSource->SetMute(true);
  } else if (music == kOn) {
    eng::Log::Info("2");
    ShowPicture(MusicButton, MusicOnImg);
    BGAudioSource->SetMute(false);
  }

  // Comes last, after both switches have been applied; the panel then stays hidden until something
  // activates it.
  owner().SetActive(false);
}

void SoundSetting::SoundBtn() {
  eng::SettingsStore& store = eng::W().store();
  const int was = store.GetInt("Volume");
  eng::Log::Info(std::to_string(was));
  // The click is started before the switch changes the volume.
  PlayOnce(&SoundManager::buttonClick);
  if (was != kOn) {
    store.SetInt("Volume", kOn);
    SetSoundVolume(1);
    ShowPicture(SoundButton, VolumeOnImg);
  } else {
    store.SetInt("Volume", kOff);
    SetSoundVolume(0);
    ShowPicture(SoundButton, VolumeOffImg);
  }
}

void SoundSetting::MusicBtn() {
  eng::SettingsStore& store = eng::W().store();
  const int was = store.GetInt("Music");
  eng::Log::Info(std::to_string(was));
  PlayOnce(&SoundManager::buttonClick);
  if (was != kOn) {
    store.SetInt("Music", kOn);
    BGAudioSource->SetMute(false);
    // Switching off sets the volume to 0 besides muting, so unmuting alone would leave the music
    // silent.
    BGAudioSource->SetVolume(1);
    ShowPicture(MusicButton, MusicOnImg);
  } else {
    store.SetInt("Music", kOff);
    BGAudioSource->SetVolume(0);
    BGAudioSource->SetMute(true);
    ShowPicture(MusicButton, MusicOffImg);
  }
}

void SoundSetting::Cross() {
  PlayOnce(&SoundManager::buttonClick);
  SettingPannel->SetActive(false);
}

void SoundSetting::HomeMethod() {
  PlayOnce(&SoundManager::buttonClick);
  eng::W().StartStep(*this, GoHome());
}

eng::Step SoundSetting::GoHome() {
  // This wait runs on game time, so it does not advance while game time stands still.
  co_await eng::Seconds(1);
  // Written before the scene change begins, so the value is already stored when MainMenu loads.
  eng::W().store().SetInt("showAds", 5);
  GoThroughLoading("MainMenu");
}

}  // namespace game
