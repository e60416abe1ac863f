#pragma once
// Measurements the synth tests make on rendered clips: levels, steps,
// spectra and pitch. Renders are cached so each clip is made once per run.
#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/synth/ClipSynth.h"

namespace synth_probe {

using game::synth::kSampleRate;
using game::synth::Pcm;

inline const Pcm& Rendered(std::string_view name) {
  static std::map<std::string, Pcm, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), game::synth::Render(name)).first;
  return it->second;
}

inline std::span<const int16_t> Window(const Pcm& pcm, double from, double to) {
  const size_t a = std::min(pcm.samples.size(), static_cast<size_t>(from * kSampleRate));
  const size_t b = std::min(pcm.samples.size(), static_cast<size_t>(to * kSampleRate));
  return std::span<const int16_t>(pcm.samples).subspan(a, b - a);
}

inline double Dbfs(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12) / 32767.0); }

inline double Peak(std::span<const int16_t> s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

inline double Rms(std::span<const int16_t> s) {
  double sum = 0.0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

inline int Step(std::span<const int16_t> s, size_t i) {  // |s[i+1] - s[i]|
  return std::abs(static_cast<int>(s[i + 1]) - static_cast<int>(s[i]));
}

// In-place radix-2 FFT; size must be a power of two.
inline void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
    const std::complex<double> wl(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t j = 0; j < len / 2; ++j) {
        const auto u = a[i + j];
        const auto v = a[i + j + len / 2] * w;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Power spectrum of a Hann-windowed stretch, zero-padded to `size`.
inline std::vector<double> Power(std::span<const int16_t> s, size_t size) {
  std::vector<std::complex<double>> a(size);
  const size_t n = std::min(s.size(), size);
  for (size_t i = 0; i < n; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * static_cast<double>(i) / static_cast<double>(n));
    a[i] = w * s[i];
  }
  Fft(a);
  std::vector<double> power(size / 2);
  for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
  return power;
}

// Frequency of the strongest spectral line in the stretch.
inline double DominantHz(std::span<const int16_t> s) {
  const auto power = Power(s, 16384);
  const size_t k = static_cast<size_t>(std::max_element(power.begin() + 1, power.end()) - power.begin());
  return static_cast<double>(k) * kSampleRate / 16384.0;
}

// Power-weighted mean frequency: how bright the stretch is.
inline double CentroidHz(std::span<const int16_t> s) {
  double weighted = 0.0, total = 0.0;
  for (size_t start = 0; start + 2048 <= s.size(); start += 2048) {
    const auto power = Power(s.subspan(start, 2048), 2048);
    for (size_t k = 1; k < power.size(); ++k) {
      weighted += power[k] * static_cast<double>(k) * kSampleRate / 2048.0;
      total += power[k];
    }
  }
  return total > 0.0 ? weighted / total : 0.0;
}

// Median speaking pitch over the loud stretches. Each stretch's pitch is the
// frequency whose first harmonics together carry the most energy (harmonic
// product), which a formant boosting one overtone cannot fool.
inline double MedianPitchHz(const Pcm& pcm) {
  constexpr size_t kFrame = 2048;
  constexpr size_t kFft = 16384;
  constexpr double kBinHz = static_cast<double>(kSampleRate) / kFft;
  const std::span<const int16_t> all(pcm.samples);
  double loudest = 0.0;
  for (size_t start = 0; start + kFrame <= all.size(); start += kFrame / 2) {
    loudest = std::max(loudest, Rms(all.subspan(start, kFrame)));
  }
  std::vector<double> pitches;
  for (size_t start = 0; start + kFrame <= all.size(); start += kFrame / 2) {
    const auto frame = all.subspan(start, kFrame);
    if (Rms(frame) < 0.4 * loudest) continue;
    const auto power = Power(frame, kFft);
    double best = -1e300;
    size_t bestBin = 0;
    for (size_t k = static_cast<size_t>(70 / kBinHz); k <= static_cast<size_t>(700 / kBinHz); ++k) {
      double score = 0.0;
      for (size_t h = 1; h <= 4; ++h) score += std::log(power[k * h] + 1.0);
      if (score > best) best = score, bestBin = k;
    }
    pitches.push_back(static_cast<double>(bestBin) * kBinHz);
  }
  if (pitches.empty()) return 0.0;
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return pitches[pitches.size() / 2];
}

}  // namespace synth_probe
