#include "game/audio/SettingsPanel.h"

#include "engine/scene/World.h"

namespace game {

namespace {
const eng::ObjectRow kPanelRows[] = {
    {.name = "SettinngPanel", .sprite = "panel_settings", .size = {980, 760}, .active = false},
};
}  // namespace

eng::SceneObject& BuildSettingsPanel(eng::World& world, eng::SceneIndex& index) {
  eng::BuildMore(world, index, kPanelRows);
  return index.Get("SettinngPanel");
}

}  // namespace game
