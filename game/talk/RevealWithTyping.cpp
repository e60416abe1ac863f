#include "game/talk/RevealWithTyping.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/talk/TypeWriteText.h"

namespace game {

namespace {
const TypeWriteText* FindTypewriter(const eng::SceneObject& obj) {
  for (int i = 0; i < obj.ChildCount(); ++i)
    if (const auto* t = obj.Child(i).Get<TypeWriteText>()) return t;
  return nullptr;
}
}  // namespace

void RevealWithTyping::Update() {
  auto* group = owner().Get<eng::CanvasGroup>();
  const TypeWriteText* typing = FindTypewriter(owner());
  if (!group || !typing) return;
  const float dt = static_cast<float>(eng::W().clock().deltaTime());
  // Shown from the first typed letter on: the typewriter waits before it types,
  // and an empty bubble in that pause says nothing.
  const auto* text = typing->owner().Get<eng::Text>();
  const bool typed = typing->enabled() && text && !text->text.empty();
  group->alpha = typed ? eng::Clamp(group->alpha + dt * 3, 0, 1) : 0;
}

}  // namespace game
