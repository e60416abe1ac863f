#pragma once
// Which message a text element shows, kept beside it so that a change of
// language can redraw every text on screen (and tests can check each drawn
// text against the template).
#include <optional>

#include "engine/core/Component.h"
#include "game/lang/Translations.h"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace game {

class Wording : public eng::Component {
 public:
  static constexpr const char* kKind = "Wording";
  const char* KindName() const override { return kKind; }

  Msg msg{""};
  std::optional<int> number;  // fills the "%d" of the message
};

// Sets the object's text to `m` in the language shown now and remembers it.
void Say(eng::Text& text, const Msg& m, std::optional<int> number = std::nullopt);
// Redraws every remembered text in the language shown now (persistent objects too).
void Retranslate(eng::World& world);

}  // namespace game
