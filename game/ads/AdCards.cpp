/*
 * Builds the ad objects from a few shared pieces: a persistent root canvas, a picture and a label.
 * A full-screen ad stacks these as backdrop, card, title and optional close button, and is handed
 * back hidden. The world creates the objects; the returned struct only points at them, and
 * switching its screen on or off shows or hides the whole stack.
 */
#include "game/ads/AdCards.h"

#include <string>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/lang/Wording.h"

namespace game {

namespace {
constexpr eng::Vec2 kCardSize{1600, 900};

// A full-screen ad ends the press under way as it comes up: a tool being
// dragged goes home rather than following a finger that no longer sees it.
class CoverEndsPress : public eng::Behaviour {
 public:
  const char* KindName() const override { return "CoverEndsPress"; }
  void OnEnable() override { eng::W().pointer().Cancel(); }
};
constexpr eng::Vec2 kCloseSize{140, 140};
constexpr eng::Color kDim{0, 0, 0, 0.6f};
}  // namespace

eng::SceneObject& AdLayer(eng::World& world, const char* name, int sortingOrder) {
  eng::SceneObject& layer = eng::MakeRootCanvas(world, name);
  layer.Need<eng::Canvas>().sortingOrder = sortingOrder;
  // Keeps the layer across scene loads, so ads under it outlive the scene they were made in.
  world.DontDestroyOnLoad(layer);
  return layer;
}

eng::SceneObject& AdPicture(eng::World& world, eng::SceneObject& parent, const char* name, const char* sprite,
                            eng::Vec2 pos, eng::Vec2 size, bool takesTouches) {
  eng::SceneObject& obj = world.Create(name, &parent);
  obj.SetAnchoredPosition(pos);
  obj.size = size;
  auto& img = world.Add<eng::Image>(obj);
  // A null or empty name leaves the image without a sprite, as the backdrop needs: it is only a
  // tinted rectangle.
  if (sprite && *sprite) img.sprite = eng::Sprite(sprite);
  img.raycastTarget = takesTouches;
  return obj;
}

eng::Text& AdLabel(eng::World& world, eng::SceneObject& parent, const char* name, const Msg& text, eng::Vec2 pos,
                   eng::Vec2 size, float fontSize) {
  eng::SceneObject& obj = world.Create(name, &parent);
  obj.SetAnchoredPosition(pos);
  obj.size = size;
  auto& t = world.Add<eng::Text>(obj);
  Say(t, text);
  t.fontSize = fontSize;
  return t;
}

FullScreenAd BuildFullScreenAd(eng::World& world, eng::SceneObject& parent, const char* name, const char* sprite,
                               const Msg& title, std::function<void()> onClose) {
  FullScreenAd ad;
  // Covers the whole canvas and takes touches, so presses beside the card stop here.
  ad.screen = &AdPicture(world, parent, name, "", {0, 0}, {eng::kCanvasWidth, eng::kCanvasHeight}, true);
  ad.screen->Need<eng::Image>().color = kDim;
  world.Add<CoverEndsPress>(*ad.screen);
  const std::string base = name;
  ad.card = &AdPicture(world, *ad.screen, (base + "Card").c_str(), sprite, {0, 0}, kCardSize, true);
  AdLabel(world, *ad.card, (base + "Title").c_str(), title, {0, 330}, {1100, 110}, 72);
  if (onClose) {
    // Offsets run from the card's centre: 800 - 70 - 24 = 706 across and 450 - 70 - 24 = 356 up,
    // which leaves a 24 unit margin to both edges.
    const eng::Vec2 corner{kCardSize.x / 2 - kCloseSize.x / 2 - 24, kCardSize.y / 2 - kCloseSize.y / 2 - 24};
    ad.close = &AdPicture(world, *ad.card, (base + "Close").c_str(), "btn_close", corner, kCloseSize, true);
    auto& b = world.Add<eng::Button>(*ad.close);
    b.handlerName = "close the ad";
    b.onClick = std::move(onClose);
  }
  // Switched off last, with its children in place; the caller turns the screen on to show the ad.
  ad.screen->SetActive(false);
  return ad;
}

}  // namespace game
