/*
 * Simulates a fixed pool of particles whose live ones fill the first alive_ slots. Play and
 * Advance add particles through Emit, and Advance then ages and moves them, including those just
 * emitted.
 */
#include "engine/anim/ParticleEffect.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {

// Keeps the low 24 bits and divides by 2^24, so results run from 0 up to but not including 1.
float ParticleEffect::Rand() {
  // xorshift: the effect keeps its own numbers so it never disturbs the game's random draws
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleEffect::Play() {
  emitting_ = true;
  elapsed_ = 0;
  carry_ = 0;
  Emit(burst);
}

// Particles already in flight live out their time, so isPlaying can stay true after this.
void ParticleEffect::Stop() { emitting_ = false; }

// Requests beyond the pool are dropped: with 90 alive, a burst of 24 adds 6.
void ParticleEffect::Emit(int n) {
  Vec3 origin = owner().worldPosition();
  for (int i = 0; i < n && alive_ < kMaxParticles; ++i) {
    Particle& p = particles_[static_cast<size_t>(alive_++)];
    float ang = (direction + (Rand() - 0.5f) * spread) * kDegToRad;
    float sp = speed * (0.5f + Rand());
    p.pos = {origin.x + (Rand() - 0.5f) * emitBox.x, origin.y + (Rand() - 0.5f) * emitBox.y};
    p.vel = {std::cos(ang) * sp, std::sin(ang) * sp};
    p.age = 0;
    p.life = lifetime * (0.7f + 0.6f * Rand());
    p.size = sizeScale * (0.6f + 0.8f * Rand());
    p.spin = (Rand() - 0.5f) * 360;
    p.angle = Rand() * 360;
    p.color = tint;
    if (kind == ParticleKind::Confetti) {
      // Confetti takes the game's bright colours, one per piece.
      static constexpr Color kPalette[] = {{1.0f, 0.482f, 0.482f, 1}, {1.0f, 0.831f, 0.361f, 1},
                                           {0.494f, 0.875f, 0.753f, 1}, {0.561f, 0.827f, 1.0f, 1},
                                           {0.239f, 0.545f, 1.0f, 1}};
      p.color = kPalette[static_cast<size_t>(Rand() * 5) % 5];
    }
  }
}

void ParticleEffect::Advance(float dt) {
  if (emitting_) {
    elapsed_ += dt;
    if (ratePerSecond > 0) {
      // Keeps the fraction for later frames: 1.5 due emits 1 and carries 0.5, so the next 1.5
      // emits 2.
      carry_ += ratePerSecond * dt;
      int n = static_cast<int>(carry_);
      carry_ -= static_cast<float>(n);
      Emit(n);
    }
    if (!loop && elapsed_ >= duration) emitting_ = false;
    if (loop && ratePerSecond <= 0 && elapsed_ >= duration) {
      elapsed_ = 0;
      Emit(burst);
    }
  }
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.life) {
      // The last live particle fills the gap; i stays put because that one hasn't been advanced
      // this frame.
      p = particles_[static_cast<size_t>(--alive_)];
      continue;
    }
    p.vel.y += gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.angle += p.spin * dt;
    ++i;
  }
}

}  // namespace eng
