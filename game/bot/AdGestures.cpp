#include "game/bot/AdGestures.h"

#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdCover.h"

namespace game {

namespace {

// A tap on the object's centre, pressed and released in the next frame's input
// pass; only when nothing else lies over that point and no finger is down.
void TapIfOnTop(eng::World& w, eng::SceneObject& obj) {
  if (w.pointer().down()) return;
  const eng::Vec2 centre{(0.5f - obj.pivot.x) * obj.size.x, (0.5f - obj.pivot.y) * obj.size.y};
  const eng::Vec2 at = obj.WorldMatrix().Apply(centre) * eng::kPixelsPerUnit;
  if (w.pointer().Raycast(at) != &obj) return;
  const eng::Vec2 screen = w.screen().ToScreen(at);
  w.QueuePointer({eng::PointerAction::Down, screen});
  w.QueuePointer({eng::PointerAction::Up, screen});
}

// Deals with the ad on top; false while one covers the screen.
bool NoAdLeft(eng::World& w) {
  const AdOnScreen ad = AdCoveringScreen(w);
  if (!ad) return true;
  if (ad.close) TapIfOnTop(w, *ad.close);
  return false;
}

}  // namespace

Gesture CloseAds() { return WaitFor("no ad over the screen", [](eng::World& w) { return NoAdLeft(w); }); }

Gesture UnlockTheMode() {
  return WaitFor("the appendix card unlocked by a rewarded video", [](eng::World& w) {
    if (!NoAdLeft(w)) return false;
    eng::SceneObject* lock = ModeLockShown(w);
    if (!lock) return true;
    TapIfOnTop(w, *lock);
    return false;
  });
}

}  // namespace game
