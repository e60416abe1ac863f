/*
 * Attaches ready-made components to scene objects and hands most of them back, so the caller can
 * go on adjusting what it just added. The idle motions differ only in the properties they name:
 * all go through AddSwing, which builds one looping clip around a base value. That base is read
 * from the object's transform at the time of the call, so position, rotation and scale have to be
 * set before a motion is added.
 */
#include "game/core/SceneContent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/BoxTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationController.h"
#include "game/lang/Wording.h"

namespace game {

eng::Animator& AddClip(eng::World& world, eng::SceneObject& obj, eng::ClipPtr clip, bool relayEvents) {
  auto& anim = world.Add<eng::Animator>(obj);
  anim.clip = std::move(clip);
  anim.SetEnabled(false);  // the steps switch it on
  if (relayEvents) world.Add<AnimationController>(obj);
  return anim;
}

namespace {

struct Swing {
  eng::AnimProperty property;
  float base;
};

// A loop that swings each property of the object around its base by `amount`.
void AddSwing(eng::World& world, eng::SceneObject& obj, std::initializer_list<Swing> swings, float amount,
              float period) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "idle";
  clip->length = period;
  clip->loop = true;
  for (const Swing& s : swings) {
    eng::AnimTrack track;
    track.property = s.property;
    const float b = s.base;
    // The clip starts and ends on the base value, so the loop restarts without a jump. With base
    // 1, amount 0.05 and period 2 the keys are 1 at 0 s, 1.05 at 0.5 s, 1 at 1 s, 0.95 at 1.5 s
    // and 1 at 2 s.
    track.keys = {{0, b}, {period * 0.25f, b + amount}, {period * 0.5f, b}, {period * 0.75f, b - amount}, {period, b}};
    clip->tracks.push_back(std::move(track));
  }
  // Unlike in AddClip, the animator is not switched off here, as no step has to start an idle
  // motion.
  world.Add<eng::Animator>(obj).clip = std::move(clip);
}

}  // namespace

eng::Text& AddLabel(eng::World& world, eng::SceneObject& obj, const Msg& text, float size, eng::Color color,
                    bool outline) {
  auto& t = world.Add<eng::Text>(obj);
  Say(t, text);
  t.fontSize = size;
  t.color = color;
  t.outline = outline;
  return t;
}

eng::SceneObject& LayerCanvas(eng::World& world, const char* name, int order) {
  eng::SceneObject& layer = eng::MakeRootCanvas(world, name);
  layer.Need<eng::Canvas>().sortingOrder = order;
  return layer;
}

eng::Image& AddTint(eng::World& world, eng::SceneObject& obj, eng::Color color) {
  auto& img = world.Add<eng::Image>(obj);
  img.color = color;
  return img;
}

void AddBreathing(eng::World& world, eng::SceneObject& obj, float amount, float period) {
  AddSwing(world, obj, {{eng::AnimProperty::ScaleX, obj.localScale.x}, {eng::AnimProperty::ScaleY, obj.localScale.y}},
           amount, period);
}

void AddRocking(eng::World& world, eng::SceneObject& obj, float degrees, float period) {
  AddSwing(world, obj, {{eng::AnimProperty::RotationZ, obj.localEuler.z}}, degrees, period);
}

void AddBobbing(eng::World& world, eng::SceneObject& obj, float pixels, float period) {
  AddSwing(world, obj, {{eng::AnimProperty::LocalY, obj.localPosition.y}}, pixels, period);
}

void ReachToGrip(eng::SceneObject& zone, eng::Vec2 tip, eng::Vec2 grip, float thickness) {
  auto* found = zone.Get<eng::BoxTrigger>();
  // A trigger already on the zone is reshaped in place, so a second call replaces the area instead
  // of adding another.
  auto& area = found ? *found : eng::W().Add<eng::BoxTrigger>(zone);
  area.offset = (tip + grip) * 0.5f;
  // The minimum keeps a tool lying along one axis from getting a flat box: tip (-40, 0), grip (60,
  // 20) and thickness 30 give centre (10, 10) and size 100 by 30.
  area.size = {std::max(std::abs(grip.x - tip.x), thickness), std::max(std::abs(grip.y - tip.y), thickness)};
}

}  // namespace game
