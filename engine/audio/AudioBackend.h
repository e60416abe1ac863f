#pragma once
// Where sound goes. The engine decides what plays and for how long (so "is
// playing" is the same with or without a device); a backend only makes it heard.
#include <cstdint>

namespace eng {

struct AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // voice: an engine-chosen id for one sounding clip; source: the AudioSource's id.
  virtual void StartVoice(uint32_t voice, uint32_t source, const AudioClip& clip, bool loop, float gain) = 0;
  virtual void StopVoice(uint32_t voice) = 0;
  virtual void SetVoiceGain(uint32_t voice, float gain) = 0;
};

}  // namespace eng
