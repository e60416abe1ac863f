#pragma once
// Makes the engine's voices heard through SDL_mixer. The engine decides what
// plays and when a voice ends; this only starts, stops and sets the gain of
// mixer channels. Each clip's PCM comes from the game's synthesizer once, at
// start-up, converted to the device's format.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {
struct AudioClip;
}

namespace fe {

class MixerBackend : public eng::AudioBackend {
 public:
  // Needs an opened mixer (Mix_OpenAudio). Renders and loads every clip.
  explicit MixerBackend(const std::vector<eng::AudioClip*>& clips);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  void StartVoice(uint32_t voice, uint32_t source, const eng::AudioClip& clip, bool loop, float gain) override;
  void StopVoice(uint32_t voice) override;
  void SetVoiceGain(uint32_t voice, float gain) override;

 private:
  int ChannelOf(uint32_t voice) const;
  struct Loaded {
    eng::AudioClip* clip;
    Mix_Chunk* chunk;
    std::vector<uint8_t> pcm;  // the chunk's samples (the chunk only points at them)
  };
  std::vector<Loaded> loaded_;
  // The voice each mixer channel was last started for; a channel that ran out
  // and was reused belongs to the newer voice, so stopping the old one is harmless.
  std::vector<uint32_t> channelVoice_;
};

}  // namespace fe
