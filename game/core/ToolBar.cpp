/*
 * Lays out the tool bar and ties each button to its position in the spec list. The fixed frame is
 * built first, because the buttons are then created as children of its content object. A button's
 * number serves both as its place in the level's list and as the argument of onPick, so the order
 * of the specs must agree with what the level expects.
 */
#include "game/core/ToolBar.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/LevelFrame.h"
#include "game/core/GlideHint.h"
#include "game/core/HintLooks.h"

namespace game {

void BuildToolBar(eng::World& world, eng::SceneIndex& index, LevelFrame& level, std::span<const ToolButtonSpec> buttons,
                  float contentStartY, std::function<void(int)> onPick) {
  // Positions are relative to the parent, so the buttons' centre line lies at 850 - 23 = 827 on
  // the canvas. The hand is moved back by its fingertip offset so that the tip, not the middle of
  // the picture, lands there.
  const eng::ObjectRow frame[] = {
      {.name = "ToolStrip", .sprite = "toolbar_strip", .pos = {kToolViewX + 10, 0}, .size = {230, 1080}, .raycast = false},
      {.name = "ToolView", .pos = {kToolViewX, kToolViewY}, .size = {230, kToolViewHeight}},
      {.name = "ToolsContent", .parent = "ToolView", .pos = {kToolContentX, contentStartY}, .size = {200, 200}},
      // A tap hint: the fingertip presses the button in the middle of the view.
      {.name = "SelectionIndication", .sprite = "point_hand",
       .pos = eng::Vec2{kToolViewX + kToolContentX, kToolViewY} - kPointingFingertip, .size = {170, 170},
       .active = false, .raycast = false},
  };
  eng::BuildMore(world, index, frame);
  // The mask clips the content to the window, so buttons scrolled outside its 600 px height are
  // not drawn.
  world.Add<eng::RectMask>(index.Get("ToolView"));
  MakeTapHint(world, index.Get("SelectionIndication"));

  eng::SceneObject& content = index.Get("ToolsContent");
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ToolButtonSpec& spec = buttons[i];
    eng::SceneObject& btn = world.Create(spec.name, &content);
    btn.SetAnchoredPosition({0, spec.contentY});
    btn.size = {200, 200};
    world.Add<eng::Image>(btn).sprite = eng::Sprite("tool_slot");
    eng::SceneObject& icon = world.Create(std::string(spec.name) + "Icon", &btn);
    icon.size = {160, 160};
    icon.SetAnchoredPosition({0, 6});
    auto& img = world.Add<eng::Image>(icon);
    img.sprite = eng::Sprite(spec.icon);
    // The icon lies over the slot picture; without this it would take the ray cast in place of the
    // button beneath.
    img.raycastTarget = false;
    auto& b = world.Add<eng::Button>(btn);
    b.handlerName = "ToolMethod";
    const int tool = static_cast<int>(i);
    // The lambda keeps its own copies of the callback and the number, since both locals are gone
    // by the time a button is pressed.
    b.onClick = [onPick, tool] { onPick(tool); };
    b.SetEnabled(false);
    index.Put(btn);
    // Appended in spec order and never cleared here, so entry i is tool i only if the level's list
    // was empty before.
    level.AllToolBtnOption.push_back(eng::Ref<eng::SceneObject>(&btn, spec.name));
  }
  level.ToolsContent = index.Obj("ToolsContent");
  level.SelectionIndication = index.Obj("SelectionIndication");
}

}  // namespace game
