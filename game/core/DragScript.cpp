/*
 * Moves a tool with the finger and can take it home on release. Awake records the home in world
 * and local coordinates. A press may centre the tool on the finger, drag events then add the
 * finger's movement, clamp it and mirror the tool across a line, and release returns to the
 * recorded place. The canvas field must be set before the first drag, which reads it unchecked.
 */
#include "game/core/DragScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Screen.h"
#include "game/audio/SoundManager.h"
#include "game/core/LevelFrame.h"

namespace game {

void DragScript::Awake() {
  StartPosition = owner().worldPosition();
  LocalPosition = owner().localPosition;
  RT = &owner();
  canvasgroup = owner().Get<eng::CanvasGroup>();
}

void DragScript::OnPointerDown(const eng::PointerEvent& e) {
  PlayOnce(&SoundManager::InstrumentUpSound);
  // With AnyWhere the press ends here, so the level's hints stay up and the tool keeps its offset
  // from the finger.
  if (GrabArea != GrabPoint::Pivot) return;
  if (LevelFrame* level = LevelFrame::live.get(); level && level->traits().dragNumber == Number)
    level->HideDragHints();
  // Screen point -> point in the canvas's rect -> world point through the canvas's
  // transform. The screen maps onto the top canvas, so going into the rect and back out
  // lands on the world point under the finger, whether `canvas` is the top canvas or a
  // nested one (a tool's own drawing layer).
  const eng::SceneObject* top = &canvas->owner();
  while (const eng::SceneObject* p = top->parent()) top = p;
  const eng::Vec2 world = top->WorldMatrix().Apply(eng::W().screen().ToCanvas(e.screen));
  owner().SetWorldPosition({world.x, world.y, owner().worldPosition().z});
}

void DragScript::OnBeginDrag(const eng::PointerEvent&) { canvasgroup->blocksRaycasts = false; }
void DragScript::OnEndDrag(const eng::PointerEvent&) { canvasgroup->blocksRaycasts = true; }

void DragScript::OnDrag(const eng::PointerEvent& e) {
  eng::SceneObject& rt = *RT;
  const float scale = canvas->scaleFactor();
  // Screen pixels become canvas units and y is flipped: at scale 2 a delta of (10, 6) moves the
  // tool by (5, -3).
  rt.SetAnchoredPosition(rt.anchoredPosition() + eng::Vec2(e.delta.x, -e.delta.y) / scale);
  eng::SceneObject& tool = owner();
  if (ClampType == Clamping::Clamp) {
    if (Type == PositionType::LocalPosition) {
      const eng::Vec3 p = tool.localPosition;
      tool.localPosition = {eng::Clamp(p.x, X1, X2), eng::Clamp(p.y, Y1, Y2), Z};
    } else {
      const eng::Vec3 p = tool.worldPosition();
      tool.SetWorldPosition({eng::Clamp(p.x, X1, X2), eng::Clamp(p.y, Y1, Y2), Z});
    }
  }
  // The side is read from local x after clamping, whatever Type says. Testing the sign of the
  // scale makes the flip happen once per crossing: with RotateX 100, x 99 wants a negative scale
  // and x 100 a positive one.
  if (Rotate == RotatePoint::Yes) {
    const float x = tool.localPosition.x;
    eng::Log::Error("transform.position.x" + eng::ShortestText(x));
    if (x < RotateX) {
      eng::Log::Error("1");
      if (RotateObj->localScale.x > 0) {
        Mirror();
        eng::Log::Error("1 Win");
      }
    } else {
      eng::Log::Error("2");
      if (RotateObj->localScale.x < 0) {
        Mirror();
        eng::Log::Error("2 Win");
      }
    }
  }
}

// RotateObj must not be the tool itself, or the two flips would cancel out.
void DragScript::Mirror() {
  eng::SceneObject& other = *RotateObj;
  other.localScale = {-other.localScale.x, other.localScale.y, 0};
  eng::SceneObject& tool = owner();
  tool.localScale = {-tool.localScale.x, tool.localScale.y, 0};
}

void DragScript::OnPointerUp(const eng::PointerEvent&) {
  PlayOnce(&SoundManager::InstrumentDownSound);
  if (Position != OnUpPosition::StartPosition) return;
  eng::SceneObject& tool = owner();
  if (Type == PositionType::Position) {
    if (MovetoStart == Movement::Fast) tool.SetWorldPosition(StartPosition);
    else eng::Tween(tool, eng::TweenKind::Position, StartPosition, 1, eng::kDefaultEase);
  } else {
    if (MovetoStart == Movement::Fast) tool.localPosition = LocalPosition;
    else eng::Tween(tool, eng::TweenKind::LocalPosition, LocalPosition, 1, eng::kDefaultEase);
  }
}

DragScript& MakeDraggable(eng::SceneObject& tool, LevelFrame& level, DragToolNumber number) {
  DragScript& drag = eng::AddComponent<DragScript>(tool);
  drag.canvas = level.CanvasObj;
  drag.GrabArea = GrabPoint::Pivot;
  drag.MovetoStart = Movement::Fast;
  // Clamping is the field default with limits of 0, so left on it would pin the tool to its
  // parent's origin at the first drag.
  drag.ClampType = Clamping::NonClamp;
  drag.Type = PositionType::LocalPosition;
  drag.Position = OnUpPosition::StartPosition;
  drag.Number = number;
  // A tool whose earlier behaviour was removed in mid-drag can still have this at false, as
  // OnEndDrag never ran.
  tool.Need<eng::CanvasGroup>().blocksRaycasts = true;
  return drag;
}

void RemoveDrag(eng::SceneObject& tool) {
  // Like destroying a component that is not there: nothing happens.
  if (DragScript* d = tool.Get<DragScript>()) eng::Destroy(*d);
}

}  // namespace game
