#pragma once
// The table of operations: one row per operation. Start-up, the command line,
// the bot, the monkey, the ads set-up and the selection screen read it, so a
// new operation is its room under game/levels/ plus one row here.
#include <span>
#include <string_view>

#include "game/bot/Autoplay.h"
#include "game/core/LevelFrame.h"
#include "game/lang/Translations.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

// The operation's card on the selection screen (its page is its row's place).
struct SelectionCard {
  const char* sprite;       // the card's picture
  Msg label;                // drawn on the card's strip
  const char* handlerName;  // the name its button is bound under
  bool lockedMode;          // opened by a rewarded video
};

struct Operation {
  const char* route;  // --autoplay NAME
  const char* scene;
  int buildIndex;
  void (*build)(eng::World&);
  Route (*autoplay)();
  const LevelTraits* traits;
  // Puts the scene's interstitial counter on its tool-bar hint.
  void (*placeAdCounter)(eng::World&, eng::SceneObject&);
  SelectionCard card;
};

std::span<const Operation> Operations();
// The row whose route is `route`, or null.
const Operation* FindOperation(std::string_view route);

}  // namespace game
