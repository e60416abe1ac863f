/*
 * Configures particle effects and the closing fade of a wiped mark; the add functions return the
 * effect so that the caller can tune or start it.
 */
#include "game/core/StepEffects.h"

#include "engine/scene/World.h"
#include "engine/time/Tween.h"

namespace game {

eng::ParticleEffect& AddTaskStars(eng::World& world, eng::SceneObject& obj) {
  auto& p = world.Add<eng::ParticleEffect>(obj);
  p.kind = eng::ParticleKind::Stars;
  p.sprite = eng::Sprite("star");
  p.burst = 26;
  p.speed = 4;
  p.lifetime = 0.9f;
  p.gravity = -3;
  return p;
}

eng::ParticleEffect& AddDrops(eng::World& world, eng::SceneObject& obj, const char* art, eng::Color tint, float rate) {
  auto& p = world.Add<eng::ParticleEffect>(obj);
  p.kind = eng::ParticleKind::Drops;
  p.sprite = eng::Sprite(art);
  p.sizeScale = 0.7f;
  p.tint = tint;
  p.loop = true;
  // With no burst, drops come only from the steady rate, for as long as the looping effect plays.
  p.burst = 0;
  p.ratePerSecond = rate;
  p.speed = 0.6f;
  p.gravity = -2.5f;
  p.lifetime = 1.2f;
  return p;
}

eng::ParticleEffect& AddSpiritDrops(eng::World& world, eng::SceneObject& obj) {
  return AddDrops(world, obj, "sparkle", {1, 0.878f, 0.4f, 1}, 14);
}

// The fade takes 0.3 seconds and runs on after this returns, so the mark must not be expected to
// be gone at once.
void WipeAway(eng::SceneObject& mark) { eng::Tween(mark, eng::TweenKind::Fade, eng::Vec3(0, 0, 0), 0.3); }

}  // namespace game
