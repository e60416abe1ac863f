#pragma once
// The globe on the main menu: opens a picker listing every language by its
// own name; a choice is kept in the settings store (it then wins over the
// system's language) and every text on screen is redrawn in it at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

class LanguageMenu : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "LanguageMenu";
  const char* KindName() const override { return kKind; }

  eng::Ref<eng::SceneObject> Picker{"Picker"};
  // One pill per language, in the order of the language table.
  std::vector<eng::Ref<eng::Image>> Choices;

  void Start() override;

  void GlobeON();
  void GlobeOFF();
  void Choose(int number);

 private:
  void MarkCurrent();
};

}  // namespace game
