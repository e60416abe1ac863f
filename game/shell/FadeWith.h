#pragma once
// Decoration: a text that fades together with a picture (the carousel cards
// fade their images; the label on each card follows its card's alpha).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class FadeWith : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "FadeWith";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::Image> picture{"picture"};

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow() { owner().Need<eng::Text>().color.a = picture->color.a; }
};

}  // namespace game
