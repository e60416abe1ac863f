#pragma once
// Every text the game draws, in one language: each scene is built in a game
// speaking it (demo ads on, so their labels are there too) and each text
// element is handed over, with the texts that only appear in play (the
// rewarded video's countdown) set as they would be.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace testing_support {

// Where the build puts the compiled catalogues, and the template compiled with English.
std::string LocaleDir();
std::string TemplateCatalogue();

struct DrawnText {
  const std::string& scene;
  const eng::SceneObject& object;
  const eng::Text& text;
};

// Calls `fn` for every non-empty text of every scene in language `code`.
// The world is the one the scene is built in (for drawing math).
void ForEveryText(const std::string& code, const std::function<void(const eng::World&, const DrawnText&)>& fn);

}  // namespace testing_support
