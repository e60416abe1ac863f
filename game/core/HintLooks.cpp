/*
 * Dresses a pointing hand as a tap hint or a drag hint. Both go through Underlay, which hangs a
 * picture on the hand as a child, so that it moves along with it, centred on the fingertip and
 * deaf to touches.
 */
#include "game/core/HintLooks.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GlideHint.h"
#include "game/core/PulseHint.h"
#include "game/core/ToolBar.h"

namespace game {

namespace {

// Under the hand, over the tools: the hand draws on the hint layer, its ring or ghost just below.
eng::Image& Underlay(eng::World& world, eng::SceneObject& hand, const char* name, eng::Sprite sprite) {
  // A hand that already has a canvas keeps that canvas's own sorting order.
  if (!hand.Get<eng::Canvas>()) world.Add<eng::Canvas>(hand).sortingOrder = kHintLayer;
  eng::SceneObject& part = world.Create(std::string(hand.name) + name, &hand);
  part.SetAnchoredPosition(kPointingFingertip);
  world.Add<eng::Canvas>(part).sortingOrder = kHintLayer - 1;
  auto& img = world.Add<eng::Image>(part);
  img.sprite = sprite;
  img.color = {1, 1, 1, 1};
  img.raycastTarget = false;
  return img;
}

}  // namespace

void MakeTapHint(eng::World& world, eng::SceneObject& hand) {
  // A hand that already pulses is switched to Tap instead of getting a second pulse.
  auto* pulse = hand.Get<PulseHint>();
  (pulse ? *pulse : world.Add<PulseHint>(hand)).mode = PulseHint::Mode::Tap;
  eng::Image& ring = Underlay(world, hand, "Ring", eng::Sprite("hint_ring"));
  ring.owner().size = {120, 120};
  world.Add<PulseHint>(ring.owner()).mode = PulseHint::Mode::Ripple;
}

void AddToolGhost(eng::World& world, eng::SceneObject& hand, const eng::SceneObject& tool) {
  const auto* picture = tool.Get<eng::Image>();
  // Leaving before Underlay means a tool without a picture adds nothing to the hand.
  if (!picture) return;
  eng::Image& ghost = Underlay(world, hand, "Ghost", picture->sprite);
  ghost.color.a = 0.5f;
  ghost.owner().size = tool.size;
  ghost.owner().localScale = tool.localScale;
}

}  // namespace game
