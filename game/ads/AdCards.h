#pragma once
// Pictures of the demo ads: labelled placeholder banners and full-screen cards.
// A full-screen card sits on a dim backdrop that takes every touch, so nothing
// of the game beneath can be pressed while it shows.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/lang/Translations.h"

namespace eng {
class World;
class Text;
}  // namespace eng

namespace game {

// Canvas sort orders of the ad layers: above every layer of the game.
inline constexpr int kAdOverlayLayer = 90;    // the ads manager's overlay
inline constexpr int kAdFacadeLayer = 100;    // banners, interstitials, rewarded videos
inline constexpr int kAppOpenAdLayer = 110;   // the app-open ad at start

// A root canvas of its own that lives for the whole run.
eng::SceneObject& AdLayer(eng::World& world, const char* name, int sortingOrder);

eng::SceneObject& AdPicture(eng::World& world, eng::SceneObject& parent, const char* name, const char* sprite,
                            eng::Vec2 pos, eng::Vec2 size, bool takesTouches);
eng::Text& AdLabel(eng::World& world, eng::SceneObject& parent, const char* name, const Msg& text, eng::Vec2 pos,
                   eng::Vec2 size, float fontSize);

struct FullScreenAd {
  eng::SceneObject* screen = nullptr;  // the backdrop: what is switched on and off
  eng::SceneObject* card = nullptr;
  eng::SceneObject* close = nullptr;   // null when built without a close button
};

// A full-screen card (ad_interstitial or ad_video art, 1600x900) with a title;
// with `onClose` it gets a close button in its top right corner. Built hidden.
FullScreenAd BuildFullScreenAd(eng::World& world, eng::SceneObject& parent, const char* name, const char* sprite,
                               const Msg& title, std::function<void()> onClose);

}  // namespace game
