/*
 * Renders the clips' samples and plays the engine's voices on SDL_mixer channels. The constructor
 * fills loaded_ and then starts a worker, where there is one, which walks it; an atomic state
 * takes a clip from kPending through kMaking to kMade or kFailed and tells the other thread when
 * its chunk may be used. A voice asked for too early is parked in waiting_ until Pump finds its
 * clip finished. waiting_ and channelVoice_ have no lock, so the voice calls and Pump belong on
 * one thread.
 */
#include "frontend/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "frontend/WorkerThreads.h"

namespace fe {

namespace {

constexpr int kChannels = 48;

int MixVolume(float gain) {
  const float g = gain < 0 ? 0 : (gain > 1 ? 1 : gain);
  // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
  return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}

// Mono 16-bit PCM at `rate`, converted to what the device opened with.
bool ToDeviceFormat(const std::vector<int16_t>& mono, int rate, std::vector<uint8_t>& out) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels)) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels), freq) < 0)
    return false;
  const size_t bytes = mono.size() * sizeof(int16_t);
  cvt.len = static_cast<int>(bytes);
  // SDL converts in place, so the buffer needs len_mult times the input to hold the largest
  // intermediate form; it is cut to the real length afterwards.
  out.resize(bytes * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(out.data(), mono.data(), bytes);
  cvt.buf = out.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  out.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  return true;
}

}  // namespace

MixerBackend::MixerBackend(const std::vector<eng::AudioClip*>& clips) {
  Mix_AllocateChannels(kChannels);
  channelVoice_.assign(kChannels, 0);
  for (eng::AudioClip* clip : clips) {
    if (!clip) continue;
    if (!clip->render || clip->sampleRate <= 0 || clip->duration <= 0) {
      std::fprintf(stderr, "little-surgeon: cannot make the sound %s; it stays silent\n", clip->name.c_str());
      continue;
    }
    loaded_.emplace_back().clip = clip;
    clip->backendData = &loaded_.back();
  }
  // Started last: once loaded_ is filled its shape no longer changes, so both threads can walk it
  // without a lock.
  if (kWorkerThreads) worker_ = std::thread([this] { MakeAll(); });
}

bool MixerBackend::MakeNext() {
  // One request is remembered at a time. A clip whose request was overwritten is still reached by
  // the walk below.
  Loaded* l = urgent_.exchange(nullptr);
  if (!l) {
    while (next_ < loaded_.size() && loaded_[next_].state != kPending) ++next_;
    if (next_ == loaded_.size()) return false;
    l = &loaded_[next_];
  }
  Make(*l);
  return true;
}

void MixerBackend::MakeAll() {
  while (!stopping_ && MakeNext()) {
  }
}

MixerBackend::~MixerBackend() {
  stopping_ = true;
  // The worker must be done before the chunks go, and the channels must be halted before the
  // samples they play are freed.
  if (worker_.joinable()) worker_.join();
  Mix_HaltChannel(-1);
  for (Loaded& l : loaded_) {
    // Cleared only while it still points here, so an entry set by another backend survives.
    if (l.clip->backendData == &l) l.clip->backendData = nullptr;
    if (l.chunk) Mix_FreeChunk(l.chunk);
  }
}

void MixerBackend::Make(Loaded& l) {
  int expected = kPending;
  // The exchange lets one caller claim the clip; an urgent clip that was already made ends here.
  if (!l.state.compare_exchange_strong(expected, kMaking)) return;
  const std::vector<int16_t> samples = l.clip->render(*l.clip);
  bool ok = !samples.empty() && ToDeviceFormat(samples, l.clip->sampleRate, l.pcm);
  if (ok) l.chunk = Mix_QuickLoad_RAW(l.pcm.data(), static_cast<Uint32>(l.pcm.size()));
  ok = ok && l.chunk;
  if (!ok) std::fprintf(stderr, "little-surgeon: cannot make the sound %s; it stays silent\n", l.clip->name.c_str());
  {
    // Changing the state under the mutex keeps WaitUntilMade from missing the wake-up between its
    // check and its sleep. The chunk is set before the state, so whoever reads kMade can use it.
    std::lock_guard<std::mutex> lock(mutex_);
    l.state = ok ? kMade : kFailed;
  }
  made_.notify_all();
}

void MixerBackend::WaitUntilMade() {
  if (!worker_.joinable()) MakeAll();
  std::unique_lock<std::mutex> lock(mutex_);
  made_.wait(lock, [this] {
    for (const Loaded& l : loaded_)
      if (l.state != kMade && l.state != kFailed) return false;
    return true;
  });
  lock.unlock();
  Pump();
}

void MixerBackend::Pump() {
  if (!worker_.joinable()) {
    // No worker: a few clips a frame, as much as fits in a small slice of it.
    const Uint64 start = SDL_GetPerformanceCounter();
    // A 250th of a second is 4 ms. The time is checked before a clip is begun, so a long one can
    // overrun it.
    const Uint64 slice = SDL_GetPerformanceFrequency() / 250;
    while (SDL_GetPerformanceCounter() - start < slice && MakeNext()) {
    }
  }
  for (size_t i = 0; i < waiting_.size();) {
    const Waiting w = waiting_[i];
    if (w.clip->state == kPending || w.clip->state == kMaking) {
      ++i;
      continue;
    }
    // The next entry slides into place i, so i stays put. A voice whose clip failed is dropped
    // here.
    waiting_.erase(waiting_.begin() + static_cast<long>(i));
    if (w.clip->state == kMade) Play(w.voice, w.clip->chunk, w.loop, w.gain);
  }
}

int MixerBackend::ChannelOf(uint32_t voice) const {
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

void MixerBackend::StartVoice(uint32_t voice, uint32_t /*source*/, const eng::AudioClip& clip, bool loop, float gain) {
  Pump();
  auto* l = static_cast<Loaded*>(clip.backendData);
  if (!l || l->state == kFailed) return;
  if (l->state == kMade) {
    Play(voice, l->chunk, loop, gain);
    return;
  }
  waiting_.push_back({voice, l, loop, gain});
  urgent_ = l;
  if (!worker_.joinable()) Pump();  // no worker to take it: make it now
}

void MixerBackend::Play(uint32_t voice, Mix_Chunk* chunk, bool loop, float gain) {
  // Pick the channel ourselves so its volume is right before the first sample mixes.
  int ch = 0;
  const int count = static_cast<int>(channelVoice_.size());
  while (ch < count && Mix_Playing(ch)) ++ch;
  if (ch == count) {
    // Every channel busy: make room rather than drop the newest sound.
    Mix_AllocateChannels(count + 16);
    // With 48 busy channels the count grows to 64 and ch, still 48, is the first new one.
    channelVoice_.resize(static_cast<size_t>(count + 16), 0);
  }
  Mix_Volume(ch, MixVolume(gain));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
  channelVoice_[static_cast<size_t>(ch)] = voice;
}

void MixerBackend::StopVoice(uint32_t voice) {
  // A voice stopped while it waits must leave the list, or a later Pump would start it.
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void MixerBackend::SetVoiceGain(uint32_t voice, float gain) {
  for (Waiting& w : waiting_)
    if (w.voice == voice) w.gain = gain;
  const int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(gain));
}

}  // namespace fe
