#pragma once
// The tool bar every operation shares: a strip on the right edge with a
// scrolling window of tool buttons, and the pointing hand that invites the
// player to pick the next tool. Each level gives its buttons as data.
#include <functional>
#include <span>

#include "engine/scene/SceneBuilder.h"

namespace game {

class LevelFrame;

struct ToolButtonSpec {
  const char* name;   // object name of the button ("ToolBtn0", ...)
  const char* icon;   // art name of the tool's icon
  float contentY;     // the button's y inside the scrolling content
};

// Where the scroll window sits on the canvas, and the content's start y
// (the first tool's button in the middle of the window).
inline constexpr float kToolViewX = 850, kToolViewY = 0, kToolViewHeight = 600;
inline constexpr float kToolContentX = -23;

// Drawing orders of an operation's play area: the tool bar under the tools
// (which rest left of it and come out of it whole), the hints over both.
inline constexpr int kToolBarLayer = 9;
inline constexpr int kToolLayer = 10;
inline constexpr int kHintLayer = 15;

// Builds the bar under index.root, wires ToolsContent, SelectionIndication and
// AllToolBtnOption of `level` (buttons start disabled), and binds button i to
// onPick(i).
void BuildToolBar(eng::World& world, eng::SceneIndex& index, LevelFrame& level, std::span<const ToolButtonSpec> buttons,
                  float contentStartY, std::function<void(int)> onPick);

}  // namespace game
