#pragma once
// Keeps track of every sounding voice (a one-shot lives for its clip's length,
// a looping voice until stopped), writes the sound log and drives the backend.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

struct AudioClip;
class AudioBackend;
class AudioSource;
class Clock;

struct SoundLogEntry {
  double gameTime;
  std::string scene;
  std::string source;
  std::string action;  // oneshot, play, stop, volume=V, mute=0|1
  std::string clip;
};

class AudioSystem {
 public:
  explicit AudioSystem(Clock& clock);
  ~AudioSystem();

  // A backend attached while loops already sound (the music starts as the first
  // scene loads, before the window opens its device) takes those loops over.
  void SetBackend(AudioBackend* backend);
  bool OpenSoundLog(const std::string& path);
  void SetCapture(bool on) { capture_ = on; }
  const std::vector<SoundLogEntry>& Captured() const { return captured_; }
  void ClearCapture() { captured_.clear(); }
  void SetSceneName(const std::string& scene) { scene_ = scene; }

  void OneShot(AudioSource& src, const AudioClip& clip);
  void Play(AudioSource& src);
  void Stop(AudioSource& src);
  bool IsPlaying(const AudioSource& src) const;
  void VolumeChanged(AudioSource& src);
  void MuteChanged(AudioSource& src);
  void SourceGone(const AudioSource& src);
  // Ends voices whose clip has run out (real time).
  void Advance();
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  static AudioSystem* Current();

 private:
  struct Voice {
    uint32_t id;
    uint32_t source;
    const AudioClip* clip;
    double end;  // real time; < 0 while looping
    bool main;   // the source's own clip (Play), as opposed to a one-shot
    float gain;  // as last given to the backend
  };
  void Record(const AudioSource& src, const std::string& action, const AudioClip* clip);
  float Gain(const AudioSource& src) const;
  Clock& clock_;
  AudioBackend* backend_ = nullptr;
  std::vector<Voice> voices_;
  uint32_t nextVoice_ = 1;
  std::FILE* log_ = nullptr;
  bool capture_ = false;
  std::vector<SoundLogEntry> captured_;
  std::string scene_;
};

}  // namespace eng
