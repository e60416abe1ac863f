#pragma once
// A particle effect of our own: bursts of stars, sparkles or drops in world
// space. It plays (emits and simulates), stops emitting, and reports whether
// anything is still going on. The frame loop advances it; the front end draws it.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ParticleKind { Stars, Sparkles, Drops, Confetti };

struct Particle {
  Vec2 pos;   // world units
  Vec2 vel;   // world units per second
  float age = 0, life = 0, size = 1, spin = 0, angle = 0;
  Color color{};
};

class ParticleEffect : public Component {
 public:
  static constexpr const char* kKind = "ParticleEffect";
  const char* KindName() const override { return kKind; }
  static constexpr int kMaxParticles = 96;

  ParticleKind kind = ParticleKind::Stars;
  Sprite sprite;
  int burst = 24;           // particles at Play
  float ratePerSecond = 0;  // continuous emission while playing (0: burst only)
  float duration = 1.0f;    // emission time of one play; loops keep emitting
  bool loop = false;
  float speed = 3.0f;       // world units per second
  float lifetime = 1.0f;
  float gravity = -4.0f;
  float spread = 360;       // degrees around `direction`
  float direction = 90;     // degrees, 90 is up
  float sizeScale = 1;
  Vec2 emitBox{};           // world units: particles start anywhere in this box around the object
  Color tint{};

  void Play();
  void Stop();
  bool isPlaying() const { return emitting_ || alive_ > 0; }
  bool emitting() const { return emitting_; }
  void Advance(float dt);
  int alive() const { return alive_; }
  const Particle& particle(int i) const { return particles_[static_cast<size_t>(i)]; }

 private:
  void Emit(int n);
  float Rand();
  std::array<Particle, kMaxParticles> particles_{};
  int alive_ = 0;
  bool emitting_ = false;
  float elapsed_ = 0, carry_ = 0;
  uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace eng
