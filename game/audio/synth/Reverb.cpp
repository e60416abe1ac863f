/*
 * Turns a dry buffer into a roomy one in place, one sample at a time. The quartered input feeds
 * four parallel combs, whose summed outputs pass through two all-passes in series before being
 * added to the dry sample. Delay lines and positions live in the object, so the tail of one Apply
 * call carries into the next.
 */
#include "game/audio/synth/Reverb.h"

namespace game::synth {
namespace {
// Mutually prime delays (samples at 44.1 kHz) so the echoes do not pile up.
constexpr std::array<int, 4> kCombLengths = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassLengths = {556, 341};
constexpr float kAllPassGain = 0.5f;
}  // namespace

Reverb::Reverb(float feedback, float damping) : feedback_(feedback), damping_(damping) {
  for (size_t i = 0; i < combs_.size(); ++i) combs_[i].line.assign(kCombLengths[i], 0.0f);
  for (size_t i = 0; i < allPasses_.size(); ++i) allPasses_[i].line.assign(kAllPassLengths[i], 0.0f);
}

void Reverb::Apply(std::span<float> buffer, float wet) {
  for (float& sample : buffer) {
    const float in = sample * 0.25f;
    float acc = 0.0f;
    for (Comb& c : combs_) {
      const float delayed = c.line[c.pos];
      // With damping_ at 0 the delayed sample passes unchanged; nearer 1, more of the previous
      // value is kept.
      c.store = delayed + damping_ * (c.store - delayed);  // high frequencies die first
      c.line[c.pos] = in + c.store * feedback_;
      if (++c.pos == static_cast<int>(c.line.size())) c.pos = 0;
      acc += delayed;
    }
    for (AllPass& a : allPasses_) {
      const float delayed = a.line[a.pos];
      const float v = acc + delayed * kAllPassGain;
      a.line[a.pos] = v;
      acc = delayed - v * kAllPassGain;
      if (++a.pos == static_cast<int>(a.line.size())) a.pos = 0;
    }
    sample += wet * acc;
  }
}

}  // namespace game::synth
