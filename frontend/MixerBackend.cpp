#include "frontend/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "game/audio/synth/ClipSynth.h"

namespace fe {

namespace {

constexpr int kChannels = 48;

int MixVolume(float gain) {
  const float g = gain < 0 ? 0 : (gain > 1 ? 1 : gain);
  return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}

// Mono 16-bit PCM at the synthesizer's rate, converted to what the device opened with.
bool ToDeviceFormat(const std::vector<int16_t>& mono, std::vector<uint8_t>& out) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels)) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, game::synth::kSampleRate, format, static_cast<Uint8>(channels), freq) < 0)
    return false;
  const size_t bytes = mono.size() * sizeof(int16_t);
  cvt.len = static_cast<int>(bytes);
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
  loaded_.reserve(clips.size());
  for (eng::AudioClip* clip : clips) {
    if (!clip) continue;
    game::synth::Pcm pcm = game::synth::Render(clip->name);
    Loaded l{clip, nullptr, {}};
    if (pcm.samples.empty() || !ToDeviceFormat(pcm.samples, l.pcm)) {
      std::fprintf(stderr, "little-surgeon: cannot make the sound %s; it stays silent\n", clip->name.c_str());
      continue;
    }
    l.chunk = Mix_QuickLoad_RAW(l.pcm.data(), static_cast<Uint32>(l.pcm.size()));
    if (!l.chunk) continue;
    loaded_.push_back(std::move(l));
    // The vector's buffer moved with it, but its data pointer did not change.
    clip->backendData = loaded_.back().chunk;
  }
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (Loaded& l : loaded_) {
    if (l.clip->backendData == l.chunk) l.clip->backendData = nullptr;
    Mix_FreeChunk(l.chunk);
  }
}

int MixerBackend::ChannelOf(uint32_t voice) const {
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

void MixerBackend::StartVoice(uint32_t voice, uint32_t /*source*/, const eng::AudioClip& clip, bool loop, float gain) {
  auto* chunk = static_cast<Mix_Chunk*>(clip.backendData);
  if (!chunk) return;
  // Pick the channel ourselves so its volume is right before the first sample mixes.
  int ch = 0;
  const int count = static_cast<int>(channelVoice_.size());
  while (ch < count && Mix_Playing(ch)) ++ch;
  if (ch == count) {
    // Every channel busy: make room rather than drop the newest sound.
    Mix_AllocateChannels(count + 16);
    channelVoice_.resize(static_cast<size_t>(count + 16), 0);
  }
  Mix_Volume(ch, MixVolume(gain));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
  channelVoice_[static_cast<size_t>(ch)] = voice;
}

void MixerBackend::StopVoice(uint32_t voice) {
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void MixerBackend::SetVoiceGain(uint32_t voice, float gain) {
  const int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(gain));
}

}  // namespace fe
