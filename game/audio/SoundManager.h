#pragma once
// The sound-effect player of a scene: one-shots on the effect source, one
// repeating effect at a time on the loop source. Reached through `instance`.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

using Clip = const eng::AudioClip*;

class SoundManager : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "SoundManager";
  const char* KindName() const override { return kKind; }

  static inline eng::Ref<SoundManager> instance{"SoundManager.instance"};

  eng::Ref<eng::AudioSource> AuioSource{"AuioSource"};
  eng::Ref<eng::AudioSource> AuioSource2{"AuioSource2"};

  Clip buttonClick = nullptr;
  Clip PlayBtnSound = nullptr;
  Clip BtnSound = nullptr;
  Clip Victory = nullptr;
  Clip InstrumentDownSound = nullptr;
  Clip InstrumentUpSound = nullptr;
  Clip StitchingSound = nullptr;
  Clip SapraySound = nullptr;
  Clip TubeApplySound = nullptr;
  Clip injectionSound = nullptr;
  Clip SkinCutSound = nullptr;
  Clip ToolSelectionSound = nullptr;
  Clip TaskCompleteSound = nullptr;
  Clip ColdSound = nullptr;
  Clip DoingSound = nullptr;
  Clip CottonRubingSound = nullptr;
  Clip ThingComeSound = nullptr;
  Clip ThingOutSound = nullptr;
  Clip CreamTapSound = nullptr;
  Clip DoctorSound1 = nullptr;
  Clip DoctorSound2 = nullptr;
  std::vector<Clip> CharacterSound;

  void Awake() override;
  void PlayEffect(Clip x);
  void PlayEffectStop();
  void PlayLoop(Clip x);
  void StopLoop();
};

// Plays a clip field of the scene's sound manager once, on its effect source:
//   PlayOnce(&SoundManager::ThingComeSound);
void PlayOnce(Clip SoundManager::*field);
// The scene's sound manager; throws MissingObject when there is none.
SoundManager& Sound();

}  // namespace game
