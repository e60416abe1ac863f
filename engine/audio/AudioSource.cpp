/*
 * Passes playback requests to the current AudioSystem, which holds the voices; only the settings
 * live here. With no current system, playing does nothing and isPlaying is false, but volume and
 * mute are still stored.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

AudioSource::~AudioSource() {
  if (AudioSystem* a = AudioSystem::Current()) a->SourceGone(*this);
}

void AudioSource::PlayOneShot(const AudioClip* c) {
  if (!c) {
    Log::Error("missing object: audio clip for a one-shot on " + label);
    return;
  }
  if (AudioSystem* a = AudioSystem::Current()) a->OneShot(*this, *c);
}

void AudioSource::Play() {
  if (AudioSystem* a = AudioSystem::Current()) a->Play(*this);
}

void AudioSource::Stop() {
  if (AudioSystem* a = AudioSystem::Current()) a->Stop(*this);
}

bool AudioSource::isPlaying() const {
  AudioSystem* a = AudioSystem::Current();
  return a && a->IsPlaying(*this);
}

void AudioSource::SetVolume(float v) {
  // Stored before the call because the system reads the new value back from the source.
  volume_ = v;
  if (AudioSystem* a = AudioSystem::Current()) a->VolumeChanged(*this);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (AudioSystem* a = AudioSystem::Current()) a->MuteChanged(*this);
}

}  // namespace eng
