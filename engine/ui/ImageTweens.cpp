// What the tweens of kind Fade and Fill move on a picture: its alpha and its fill amount.
#include "engine/core/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace eng {

bool HasPicture(const SceneObject& obj) { return obj.Get<Image>() != nullptr; }

float ReadPicture(const SceneObject& obj, TweenKind kind) {
  const Image* img = obj.Get<Image>();
  if (!img) return 0;
  return kind == TweenKind::Fill ? img->fillAmount() : img->color.a;
}

void WritePicture(SceneObject& obj, TweenKind kind, float v) {
  Image* img = obj.Get<Image>();
  if (!img) return;
  if (kind == TweenKind::Fill) img->SetFillAmount(v);
  else img->color.a = v;
}

}  // namespace eng
