// The whole game as a child plays it: from the splash through the menu to the
// selection screen, then every operation, each time back to the selection
// screen, which is paged to the next operation's card.
#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/Operations.h"
#include "game/bot/AdGestures.h"
#include "game/bot/Autoplay.h"
#include "game/bot/FoundGestures.h"
#include "game/shell/SelectionScript.h"

namespace game {

namespace {

// The page the selection screen shows once its page changes are over, or -1 while one runs.
long SettledPage(eng::World& w, SelectionScript& selection) {
  const long page = selection.Count;
  if (page < 0 || page >= selection.AllSectionBtn.Count()) return -1;
  eng::SceneObject* card = selection.AllSectionBtn.at(page).get();
  if (!card || !card->activeInHierarchy() || w.tweens().CountOn(*card) > 0) return -1;
  auto* button = card->Get<eng::Button>();
  return button && button->enabled() ? page : -1;
}

// Pages the selection screen with its arrows until the card of `page` shows,
// whichever page it opened on (it follows what the last operation stored).
Gesture ShowPage(long page) {
  struct State {
    BotFinger finger;
    std::string arrow;  // the arrow being tapped, "" between taps
  };
  auto state = std::make_shared<State>();
  return WaitFor("the selection screen on page " + std::to_string(page), [state, page](eng::World& w) {
    State& s = *state;
    if (s.arrow.empty()) {
      auto* selection = w.FindObjectOfType<SelectionScript>();
      if (!selection) return false;
      const long shown = SettledPage(w, *selection);
      if (shown < 0) return false;
      if (shown == page) return true;
      s.arrow = shown < page ? "RightArrow" : "LeftArrow";
    }
    if (s.finger.Tap(w, w.FindByName(s.arrow))) s.arrow.clear();
    return false;
  });
}

// From the selection screen into one operation and back.
// The bot taps the play badge under the card, the button a child sees.
void PlayOperation(Route& r, long page, const Operation& op) {
  Add(r, WaitScene("SelectionScene"));
  Add(r, CloseAds());
  Add(r, ShowPage(page));
  if (op.card.lockedMode) Add(r, UnlockTheMode());
  Add(r, TapOn(SelectionBadgeName(page)));
  Add(r, WaitScene(op.scene));
  Add(r, CloseAds());
  Add(r, op.autoplay());
}

}  // namespace

Route FullRoute() {
  Route r;
  Add(r, WaitScene("MainMenu"));
  Add(r, CloseAds());
  Add(r, TapOn("PlayBtn"));
  long page = 0;
  for (const Operation& op : Operations()) PlayOperation(r, page++, op);
  Add(r, WaitScene("SelectionScene"));
  return r;
}

}  // namespace game
