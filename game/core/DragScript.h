#pragma once
// Lets the player pick up a tool with a finger and move it over the patient:
// optional clamping to a rectangle, optional mirroring across a line, hiding
// the level's drag hints on grab, pick-up and put-down sounds, and an optional
// return to where it started on release.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

enum class GrabPoint : int { AnyWhere = 0, Pivot = 1 };
enum class RotatePoint : int { No = 0, Yes = 1 };
enum class Clamping : int { Clamp = 0, NonClamp = 1 };
enum class OnUpPosition : int { CurrentPosition = 0, StartPosition = 1 };
enum class PositionType : int { Position = 0, LocalPosition = 1 };
enum class Movement : int { Smooth = 0, Fast = 1 };
enum class DragToolNumber : int { First = 0, Second = 1, Thired = 2, Forth = 3, Fifth = 4, Sixth = 5, Seventh = 6 };

class DragScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "DragScript";
  const char* KindName() const override { return kKind; }
  unsigned PointerEvents() const override { return eng::kPointerPress | eng::kPointerDrag; }

  GrabPoint GrabArea = GrabPoint::AnyWhere;
  RotatePoint Rotate = RotatePoint::No;
  Movement MovetoStart = Movement::Smooth;
  Clamping ClampType = Clamping::Clamp;
  OnUpPosition Position = OnUpPosition::CurrentPosition;
  PositionType Type = PositionType::Position;
  DragToolNumber Number = DragToolNumber::First;
  float RotateX = 0;
  eng::Ref<eng::SceneObject> RotateObj{"RotateObj"};
  float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0, Z = 0;
  eng::Ref<eng::Canvas> canvas{"canvas"};

  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnBeginDrag(const eng::PointerEvent& e) override;
  void OnDrag(const eng::PointerEvent& e) override;
  void OnEndDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  eng::Vec3 startPosition() const { return StartPosition; }
  eng::Vec3 localStartPosition() const { return LocalPosition; }

 private:
  void Mirror();
  eng::Ref<eng::SceneObject> RT{"RT"};
  eng::Ref<eng::CanvasGroup> canvasgroup{"canvasgroup"};
  eng::Vec3 StartPosition{};
  eng::Vec3 LocalPosition{};
};

class LevelFrame;

// The drag set-up every level applies when it makes a tool draggable during
// play: pivot grab, no clamping, local coordinates, snap back at once to where
// it was made draggable, and the level's hint number.
DragScript& MakeDraggable(eng::SceneObject& tool, LevelFrame& level, DragToolNumber number);
// Removes the tool's drag behaviour (it stops following the finger at once).
void RemoveDrag(eng::SceneObject& tool);

}  // namespace game
