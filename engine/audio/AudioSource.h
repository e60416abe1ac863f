#pragma once
// An audio source: one-shots that overlap, or play/stop of its own clip
// (looping when asked), with a volume and a mute switch.
#include <string>

#include "engine/core/Component.h"

namespace eng {

struct AudioClip;

class AudioSource : public Component {
 public:
  static constexpr const char* kKind = "AudioSource";
  const char* KindName() const override { return kKind; }
  ~AudioSource() override;

  std::string label = "source";  // the name the sound log uses
  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;

  void PlayOneShot(const AudioClip* c);
  void Play();
  void Stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

 private:
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace eng
