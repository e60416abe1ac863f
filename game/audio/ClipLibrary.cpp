/*
 * Makes one clip entry for each synthesizer name, with length and loop flag filled in at
 * construction and RenderClip attached to produce samples from the name.
 */
#include "game/audio/ClipLibrary.h"

#include "game/audio/synth/ClipSynth.h"

namespace game {

namespace {
const ClipLibrary* g_clips = nullptr;

std::vector<int16_t> RenderClip(const eng::AudioClip& clip) { return synth::Render(clip.name).samples; }
}  // namespace

const ClipLibrary* Clips() { return g_clips; }
// Only the pointer is kept, so the library must outlive its use through Clips.
void SetClips(const ClipLibrary* library) { g_clips = library; }

ClipLibrary::ClipLibrary() {
  for (std::string_view name : synth::ClipNames())
    clips_.push_back({std::string(name), synth::ClipDuration(name), synth::IsLoop(name), nullptr, synth::kSampleRate,
                      RenderClip});
}

const eng::AudioClip* ClipLibrary::Find(std::string_view name) const {
  for (const eng::AudioClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<eng::AudioClip*> ClipLibrary::All() {
  std::vector<eng::AudioClip*> out;
  for (eng::AudioClip& c : clips_) out.push_back(&c);
  return out;
}

}  // namespace game
