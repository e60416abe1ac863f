/*
 * Say stores the message in a Wording beside the text and draws it through Show; Retranslate sends
 * the stored ones through Show again.
 */
#include "game/lang/Wording.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
void Show(eng::Text& text, const Wording& w) {
  // Tests for presence, so a number of 0 still fills the "%d".
  text.SetUtf8(w.number ? Tr(w.msg, *w.number) : Tr(w.msg));
}
}  // namespace

void Say(eng::Text& text, const Msg& m, std::optional<int> number) {
  eng::SceneObject& obj = text.owner();
  Wording* w = obj.Get<Wording>();
  if (!w) w = &eng::W().Add<Wording>(obj);
  w->msg = m;
  w->number = number;
  Show(text, *w);
}

void Retranslate(eng::World& world) {
  world.ForEachObject([](eng::SceneObject& obj) {
    const Wording* w = obj.Get<Wording>();
    eng::Text* text = obj.Get<eng::Text>();
    if (w && text) Show(*text, *w);
  });
}

}  // namespace game
