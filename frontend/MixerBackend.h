#pragma once
// Makes the engine's voices heard through SDL_mixer. The engine decides what
// plays and when a voice ends; this only starts, stops and sets the gain of
// mixer channels. Each clip's PCM comes from the clip's own render once,
// converted to the device's format, on a worker thread that starts with the
// backend, so making the sounds never holds up a frame. A voice started
// before its clip is made waits for that clip alone (the worker takes it
// next) and starts as soon as it is made, at the latest on the next Pump.
// Where there are no worker threads (the browser), Pump and StartVoice make
// the clips on the caller's thread, a few a frame.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {
struct AudioClip;
}

namespace fe {

class MixerBackend : public eng::AudioBackend {
 public:
  // Needs an opened mixer (Mix_OpenAudio). Names unknown clips at once; makes the rest in the background.
  explicit MixerBackend(const std::vector<eng::AudioClip*>& clips);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  void StartVoice(uint32_t voice, uint32_t source, const eng::AudioClip& clip, bool loop, float gain) override;
  void StopVoice(uint32_t voice) override;
  void SetVoiceGain(uint32_t voice, float gain) override;

  // Starts the voices whose clips were made since they were asked for (once a frame).
  void Pump();
  // Blocks until every clip is made (tests, benchmarks).
  void WaitUntilMade();

 private:
  enum State : int { kPending, kMaking, kMade, kFailed };
  struct Loaded {
    eng::AudioClip* clip;
    std::atomic<int> state{kPending};
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> pcm;  // the chunk's samples (the chunk only points at them)
  };
  struct Waiting {
    uint32_t voice;
    Loaded* clip;
    bool loop;
    float gain;
  };
  // Makes the clip if nobody has claimed it yet.
  void Make(Loaded& l);
  // Makes the urgent clip, else the next one not made; false once all are made.
  bool MakeNext();
  void MakeAll();
  void Play(uint32_t voice, Mix_Chunk* chunk, bool loop, float gain);
  int ChannelOf(uint32_t voice) const;

  std::deque<Loaded> loaded_;  // a deque: entries never move, the clips point at them
  std::mutex mutex_;
  std::condition_variable made_;
  std::atomic<bool> stopping_{false};
  std::atomic<Loaded*> urgent_{nullptr};  // asked for before it was made: the worker's next
  std::vector<Waiting> waiting_;
  size_t next_ = 0;  // clips before it are made or being made (MakeNext's, one caller at a time)
  std::thread worker_;
  // The voice each mixer channel was last started for; a channel that ran out
  // and was reused belongs to the newer voice, so stopping the old one is harmless.
  std::vector<uint32_t> channelVoice_;
};

}  // namespace fe
