/*
 * Plays effects on one source and a replaceable loop on another, with the manager that woke last
 * reachable through the shared slot.
 */
#include "game/audio/SoundManager.h"

namespace game {

void SoundManager::Awake() { instance = this; }

void SoundManager::PlayEffect(Clip x) { AuioSource->PlayOneShot(x); }

void SoundManager::PlayEffectStop() { AuioSource->Stop(); }

void SoundManager::PlayLoop(Clip x) {
  eng::AudioSource& loop = *AuioSource2;
  loop.clip = x;
  // A source that is already playing gets the new clip without another Play call.
  if (!loop.isPlaying()) loop.Play();
}

void SoundManager::StopLoop() {
  eng::AudioSource& loop = *AuioSource2;
  loop.Stop();
  loop.clip = nullptr;
}

SoundManager& Sound() { return *SoundManager::instance; }

void PlayOnce(Clip SoundManager::*field) {
  SoundManager& sm = Sound();
  sm.PlayEffect(sm.*field);
}

}  // namespace game
