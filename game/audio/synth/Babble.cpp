#include "game/audio/synth/Babble.h"

#include <cmath>

#include "game/audio/synth/BabblePlan.h"
#include "game/audio/synth/Dsp.h"

namespace game::synth {
namespace {

constexpr int kRetuneEvery = 16;  // formant filters follow the glide in small steps
constexpr std::array<float, 3> kFormantGain = {1.0f, 0.55f, 0.25f};
constexpr std::array<float, 3> kBandwidthHz = {90.0f, 110.0f, 170.0f};

}  // namespace

int BabbleFrames(const VoiceSpec& voice) {
  int frames = 0;
  for (const VoiceTarget& t : PlanBabble(voice)) frames += t.frames;
  return frames;
}

void RenderBabble(const VoiceSpec& voice, std::span<float> out) {
  const std::vector<VoiceTarget> plan = PlanBabble(voice);
  // Each quality glides towards its target at its own pace: the throat closes
  // fast, the pitch and the mouth shape move slower, which blurs the syllables
  // into speech.
  OnePole pitch, voiced, hiss, hissHz, breath;
  std::array<OnePole, 3> formant;
  pitch.SetTime(0.03f);
  voiced.SetTime(0.006f);
  hiss.SetTime(0.004f);
  hissHz.SetTime(0.005f);
  breath.SetTime(0.006f);
  for (auto& f : formant) f.SetTime(0.018f);
  pitch.value = plan.front().pitchHz;
  for (size_t k = 0; k < 3; ++k) formant[k].value = plan.front().formants[k];

  Saw throat;
  // Two gentle poles round the buzz off, so the voice is warm rather than reedy.
  OnePole tilt, tilt2;
  tilt.Tune(900.0f * voice.throatScale);
  tilt2.Tune(1800.0f * voice.throatScale);
  Noise noise(voice.seed ^ 0x5eedu);
  OnePole drift;  // slow pitch unsteadiness, like a real voice
  drift.Tune(3.0f);
  std::array<Svf, 3> mouth;
  Svf fricative;

  size_t i = 0;
  for (const VoiceTarget& target : plan) {
    for (int j = 0; j < target.frames && i < out.size(); ++j, ++i) {
      const float t = static_cast<float>(i) * kDt;
      if (i % kRetuneEvery == 0) {
        for (size_t k = 0; k < 3; ++k) {
          const float hz = formant[k].value;
          mouth[k].Tune(hz, hz / (kBandwidthHz[k] * voice.throatScale));
        }
        fricative.Tune(hissHz.value, 1.5f);
      }
      for (size_t k = 0; k < 3; ++k) formant[k].Process(target.formants[k]);
      hissHz.Process(target.hissHz);
      const float wander = 1.0f + 0.006f * SinCycles(5.0f * t) + 0.2f * drift.Process(noise.Next());
      const float f0 = pitch.Process(target.pitchHz) * wander;
      const float n = noise.Next();
      const float source = voiced.Process(target.voiced) * tilt2.Process(tilt.Process(throat.Next(f0))) +
                           breath.Process(target.breath) * 0.5f * n;
      float y = 0.0f;
      for (size_t k = 0; k < 3; ++k) {
        mouth[k].Process(source);
        y += kFormantGain[k] * mouth[k].Peak();
      }
      fricative.Process(n);
      out[i] = y + hiss.Process(target.hiss) * fricative.Peak();
    }
  }
  FadeOut(out, 0.03f);
}

}  // namespace game::synth
