/*
 * Keeps a list of sounding voices, tied to their sources by handle serial, and mirrors changes to
 * an optional backend. Voice ends are measured in real time, while log entries carry game time.
 * Advance has to run regularly to clear out finished voices.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace eng {

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::AudioSystem(Clock& clock) : clock_(clock) { g_current = this; }

AudioSystem::~AudioSystem() {
  if (log_) std::fclose(log_);
  // Destroying an older system must not unhook a newer one that has become current.
  if (g_current == this) g_current = nullptr;
}

bool AudioSystem::OpenSoundLog(const std::string& path) {
  g_current = this;
  log_ = std::fopen(path.c_str(), "w");
  if (!log_) {
    Log::Error("cannot write the sound log " + path);
    return false;
  }
  return true;
}

void AudioSystem::SetBackend(AudioBackend* backend) {
  backend_ = backend;
  if (!backend_) return;
  // Only loops are started here; one-shots already under way stay tracked but are not sent to the
  // new backend.
  for (const Voice& v : voices_)
    if (v.end < 0) backend_->StartVoice(v.id, v.source, *v.clip, true, v.gain);
}

float AudioSystem::Gain(const AudioSource& src) const { return src.mute() ? 0.0f : src.volume(); }

// The log file and the in-memory capture work independently; with neither on, nothing is recorded.
void AudioSystem::Record(const AudioSource& src, const std::string& action, const AudioClip* clip) {
  g_current = this;
  if (!log_ && !capture_) return;
  const std::string clipName = clip ? clip->name : "";
  if (log_) {
    std::fprintf(log_, "%.3f\t%s\t%s\t%s\t%s\n", clock_.time(), scene_.c_str(), src.label.c_str(),
                 action.c_str(), clipName.c_str());
    // Flushed per entry so the lines don't sit in the program's buffer if the run ends abruptly.
    std::fflush(log_);
  }
  if (capture_) captured_.push_back({clock_.time(), scene_, src.label, action, clipName});
}

void AudioSystem::OneShot(AudioSource& src, const AudioClip& clip) {
  // A 2-second clip started at real time 10 ends at 12. The voice keeps a pointer to the clip, so
  // the clip must outlive it.
  Voice v{nextVoice_++, src.handle().serial, &clip, clock_.realTime() + clip.duration, false, Gain(src)};
  voices_.push_back(v);
  if (backend_) backend_->StartVoice(v.id, v.source, clip, false, Gain(src));
  Record(src, "oneshot", &clip);
}

void AudioSystem::Play(AudioSource& src) {
  // Play restarts the source's own clip; one-shots sounding on it carry on.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->main && it->source == src.handle().serial) {
      if (backend_) backend_->StopVoice(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  // Without a clip, the old voice has still been stopped, but nothing is logged.
  if (!src.clip) return;
  Voice v{nextVoice_++, src.handle().serial, src.clip, src.loop ? -1.0 : clock_.realTime() + src.clip->duration,
          true, Gain(src)};
  voices_.push_back(v);
  if (backend_) backend_->StartVoice(v.id, v.source, *src.clip, src.loop, Gain(src));
  Record(src, "play", src.clip);
}

// Unlike Play, this also ends the source's one-shots, and it logs a stop even if nothing was
// sounding.
void AudioSystem::Stop(AudioSource& src) {
  bool any = false;
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->source == src.handle().serial) {
      if (backend_) backend_->StopVoice(it->id);
      it = voices_.erase(it);
      any = true;
    } else {
      ++it;
    }
  }
  (void)any;
  Record(src, "stop", src.clip);
}

// Compares end times itself, so a voice that has run out but awaits removal by Advance doesn't
// count.
bool AudioSystem::IsPlaying(const AudioSource& src) const {
  const double now = clock_.realTime();
  for (const Voice& v : voices_)
    if (v.source == src.handle().serial && (v.end < 0 || v.end > now)) return true;
  return false;
}

void AudioSystem::VolumeChanged(AudioSource& src) {
  for (Voice& v : voices_)
    if (v.source == src.handle().serial) {
      // The stored gain is also what SetBackend uses when it hands a loop to a new backend.
      v.gain = Gain(src);
      if (backend_) backend_->SetVoiceGain(v.id, v.gain);
    }
  char buf[32];
  std::snprintf(buf, sizeof buf, "volume=%g", src.volume());
  Record(src, buf, src.clip);
}

// Muting sets the gain to 0 but leaves voices running, so unmuting picks them up where they would
// have been.
void AudioSystem::MuteChanged(AudioSource& src) {
  for (Voice& v : voices_)
    if (v.source == src.handle().serial) {
      v.gain = Gain(src);
      if (backend_) backend_->SetVoiceGain(v.id, v.gain);
    }
  Record(src, src.mute() ? "mute=1" : "mute=0", src.clip);
}

// Removes the source's voices, one-shots included, without a log entry.
void AudioSystem::SourceGone(const AudioSource& src) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->source == src.handle().serial) {
      if (backend_) backend_->StopVoice(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioSystem::Advance() {
  g_current = this;
  const double now = clock_.realTime();
  // Loops have a negative end and stay until stopped or their source goes.
  std::erase_if(voices_, [now](const Voice& v) { return v.end >= 0 && v.end <= now; });
}

}  // namespace eng
