/*
 * Start keeps the element's text and empties it, then Typing puts it back one unit every `time`
 * seconds.
 */
#include "game/talk/TypeWriteText.h"

#include "engine/scene/World.h"

namespace game {

void TypeWriteText::Start() {
  text = &owner().Need<eng::Text>();
  message = text->text;
  text->planned = message;
  text->text.clear();
  eng::W().StartStep(*this, Typing());
}

eng::Step TypeWriteText::Typing() {
  co_await eng::Seconds(2);
  for (size_t c = 0;; ++c) {
    // An empty message ends here at once, after the pause.
    if (c >= message.size()) {
      lipscript->onetime = false;
      co_return;
    }
    co_await eng::Seconds(time);
    text->text.push_back(message[c]);
  }
}

}  // namespace game
