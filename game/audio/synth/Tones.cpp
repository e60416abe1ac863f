/*
 * Adds decaying or held notes into a shared buffer, on top of what is already there. Bell, marimba
 * and ping differ only in the partial table they hand to AddPartials, which gives each partial its
 * own pitch, level and decay time. The horn instead runs two oscillators at one pitch, one pushing
 * the phase of the other, under an attack, sag and release envelope.
 */
#include "game/audio/synth/Tones.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/audio/synth/Dsp.h"

namespace game::synth {
namespace {

struct Partial {
  float ratio;
  float gain;
  float tauScale;
};

// Sum of decaying sine partials. Each partial stops once it is ~-70 dB down,
// so the quick bright ones cost little.
template <size_t N>
void AddPartials(std::span<float> out, float start, float hz, float amp, float tau,
                 const std::array<Partial, N>& partials) {
  const int first = std::max(0, Frames(start));
  const int attack = Frames(0.003);
  for (const Partial& p : partials) {
    const float f = hz * p.ratio;
    // A partial this close to half the sample rate is dropped, since above that half it would fold
    // back as a false lower tone.
    if (f >= 0.45f * kSampleRate) continue;
    const float partialTau = tau * p.tauScale;
    // Eight time constants: a bell with tau 0.12 has a top partial of 0.12 * 0.25 = 0.03 s, which
    // ends after 0.24 s.
    const int last = std::min(static_cast<int>(out.size()), first + Frames(8.0f * partialTau));
    Tone tone(f);
    float gain = amp * p.gain;
    const float decay = std::exp(-kDt / partialTau);
    for (int i = first; i < last; ++i) {
      const int since = i - first;
      const float rise = since < attack ? static_cast<float>(since) / attack : 1.0f;
      out[i] += rise * gain * tone.Next();
      gain *= decay;
    }
  }
}

}  // namespace

void AddBell(std::span<float> out, float start, float hz, float amp, float tau) {
  static constexpr std::array<Partial, 4> kBell = {
      {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 0.6f}, {3.0f, 0.1f, 0.4f}, {4.17f, 0.06f, 0.25f}}};
  AddPartials(out, start, hz, amp, tau, kBell);
}

void AddMarimba(std::span<float> out, float start, float hz, float amp, float tau) {
  static constexpr std::array<Partial, 3> kBar = {
      {{1.0f, 1.0f, 1.0f}, {3.93f, 0.3f, 0.25f}, {9.2f, 0.05f, 0.1f}}};
  AddPartials(out, start, hz, amp, tau, kBar);
}

void AddPing(std::span<float> out, float start, float hz, float amp, float tau) {
  static constexpr std::array<Partial, 1> kSine = {{{1.0f, 1.0f, 1.0f}}};
  AddPartials(out, start, hz, amp, tau, kSine);
}

void AddHorn(std::span<float> out, float start, float length, float hz, float amp) {
  constexpr float kAttack = 0.025f;
  constexpr float kRelease = 0.12f;
  const int first = std::max(0, Frames(start));
  const int last = std::min(static_cast<int>(out.size()), first + Frames(length + kRelease));
  Osc carrier;
  Osc modulator;
  for (int i = first; i < last; ++i) {
    const float t = static_cast<float>(i - first) * kDt;
    // Rises to 1 in 25 ms, then sags linearly to 0.85 over half a second and stays there.
    float env = t < kAttack ? t / kAttack : 1.0f - 0.15f * std::min(1.0f, (t - kAttack) / 0.5f);
    // The release scales whatever level the envelope has reached, so even a short note fades to
    // zero without a step.
    if (t > length) env *= std::cos(0.5f * kPi * std::min(1.0f, (t - length) / kRelease));
    // Brighter as the note speaks, then settling; vibrato only on held notes.
    const float index = 0.12f + 0.25f * std::exp(-t / 0.08f);
    const float vibrato = t > 0.2f ? 1.0f + 0.005f * SinCycles(5.5f * t) : 1.0f;
    const float f = hz * vibrato;
    out[i] += amp * env * carrier.NextPm(f, index * modulator.Next(f));
  }
}

}  // namespace game::synth
