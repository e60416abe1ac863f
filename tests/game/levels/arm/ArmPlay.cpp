/*
 * Drives the arm scene from its start to any later stage by simulated touches, and reads back the
 * state that the tests check. The stages build on one another, so they run in enum order, and each
 * waits for a visible sign of readiness before it acts. Gestures rest on StepUntil, which advances
 * the game frame by frame until a condition holds or game time runs out. Drags work from the
 * trigger areas' current centres and report the game time of the reaction, from which the tests
 * measure their timelines.
 */
#include "ArmPlay.h"

#include <cmath>

#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"

namespace arm_test {

// The single step after loading lets the scene run one frame before a test touches it.
void ArmPlay::SetUp() {
  GameFixture::SetUp();
  Load("ArmScene");
  Step();
}

// Stages are played in enum order from Intro, since each one unlocks the tool that the next one
// taps. It must start on a freshly loaded scene: calling it twice would play the early stages
// again.
void ArmPlay::PlayThrough(Stage last) {
  // A switch rather than a table of member pointers: GCC 12's bounds check
  // misreads the index into such a table.
  for (int s = 0; s <= static_cast<int>(last) && s <= static_cast<int>(Stage::Bandages); ++s) {
    switch (static_cast<Stage>(s)) {
      case Stage::Intro: PlayIntro(); break;
      case Stage::Spirit: PlaySpirit(); break;
      case Stage::Tray: PlayTray(); break;
      case Stage::Injection: PlayInjection(); break;
      case Stage::Stitching: PlayStitching(); break;
      case Stage::Towel: PlayTowel(); break;
      case Stage::Creams: PlayCreams(); break;
      case Stage::Rubbing: PlayRubbing(); break;
      case Stage::Bandages: PlayBandages(); break;
    }
    // A failed ASSERT inside a stage returns from that stage alone, so the loop has to look for
    // the failure itself; otherwise the later stages would run out their waits on a scene that is
    // stuck.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void ArmPlay::PlayIntro() {
  TapButton("ContinueBtn1");
  RunFor(1.1);  // the intro panel leaves
}

void ArmPlay::PlaySpirit() {
  TapButton("ToolBtn0");
  TapButton("SprintBtn");
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn1"); }), 0) << "tool 1 never opened";
}

// The content height 418 is where the bar comes to rest after tool 1's scroll. The exact
// comparison works because the scroll ends precisely on its target.
void ArmPlay::PlayTray() {
  TapButton("ToolBtn1");
  ASSERT_GE(StepUntil([&] { return Obj("ToolsContent").anchoredPosition().y == 418; }), 0);
  DragUntilReacted("Picker", "CollisionObj", "Cotton");
  DragUntilReacted("Picker", "CollisionObj", "SpiritBottle");
  ASSERT_GE(StepUntil([&] { return Draggable("Picker"); }), 0) << "the dipping never ended";
  for (int i = 1; i <= 3; ++i) {
    // Wiping a scratch may take the drag behaviour away for a while, so each round waits until the
    // picker can be held again.
    ASSERT_GE(StepUntil([&] { return Draggable("Picker"); }), 0);
    DragUntilReacted("Picker", "CollisionObj", "RedScratch" + std::to_string(i));
  }
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn2"); }), 0) << "tool 2 never opened";
}

void ArmPlay::PlayInjection() {
  TapButton("ToolBtn2");
  ASSERT_GE(StepUntil([&] { return Draggable("Injection"); }), 0);
  DragUntilReacted("Injection", "Injection", "CircleIndication");
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn3"); }), 0) << "tool 3 never opened";
}

void ArmPlay::PlayStitching() {
  TapButton("ToolBtn3");
  ASSERT_GE(StepUntil([&] { return Draggable("Stitcher"); }), 0);
  DragUntilReacted("Stitcher", "Stitcher", "CircleIndication2");
  // No explicit pauses are needed: TapButton holds back until the button is clickable, and it is
  // disabled while a stitch runs, so the four taps pace themselves.
  for (int i = 0; i < 4; ++i) TapButton("StitchingBtn");
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn4"); }), 0) << "tool 4 never opened";
}

void ArmPlay::PlayTowel() {
  TapButton("ToolBtn4");
  for (int i = 1; i <= 3; ++i) {
    const std::string scratch = "SkinScratch" + std::to_string(i);
    // Both conditions matter. The scratches get their areas one after another, and a drag towards
    // one without an area would count as finished at its first move.
    ASSERT_GE(StepUntil([&] { return Draggable("ColdTowel") && HasArea(scratch); }), 0) << scratch;
    DragUntilReacted("ColdTowel", "CollisionObj2", scratch);
  }
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn5"); }), 0) << "tool 5 never opened";
}

void ArmPlay::PlayCreams() {
  TapButton("ToolBtn5");
  for (int i = 1; i <= 6; ++i) {
    const std::string marker = "CreamMarker" + std::to_string(i);
    // The tube must also be at rest, because DragOnto takes its position once at the press; a tube
    // still gliding would make the computed goal wrong.
    ASSERT_GE(StepUntil([&] { return Draggable("CreamTube") && Obj(marker).activeSelf() && world->tweens().CountOn(Obj("CreamTube")) == 0; }), 0)
        << marker;
    DragUntilReacted("CreamTube", "CollisionObj3", marker);
  }
  // After the sixth marker the tube does not become draggable again, so the appearance of the last
  // layer to rub in marks the end of this stage.
  ASSERT_GE(StepUntil([&] { return Obj("CreamSpread6").activeInHierarchy(); }), 0);
}

void ArmPlay::PlayRubbing() {
  for (int i = 1; i <= 6; ++i) Rub("CreamSpread" + std::to_string(i), 1.2);
  ASSERT_GE(StepUntil([&] { return ButtonEnabled("ToolBtn6"); }), 0) << "tool 6 never opened";
}

// The second roll becomes draggable after the first is laid. No tool follows this stage, so it
// ends with the second reaction and waits for nothing more.
void ArmPlay::PlayBandages() {
  TapButton("ToolBtn6");
  ASSERT_GE(StepUntil([&] { return Draggable("BandageRoll1"); }), 0);
  DragUntilReacted("BandageRoll1", "Bandage1", "ArmBandage1");
  ASSERT_GE(StepUntil([&] { return Draggable("BandageRoll2"); }), 0);
  DragUntilReacted("BandageRoll2", "Bandage2", "ArmBandage2");
}

// ------------------------------------------------------------ gestures

void ArmPlay::TapButton(const std::string& name) {
  // A moving button could slip from under the finger, so neither it nor its parent may have a
  // running tween; the parent matters because the bar's scroll moves its content and not the
  // buttons. On a timeout the ASSERT returns before the tap is made.
  ASSERT_GE(StepUntil([&] {
              eng::SceneObject& obj = Obj(name);
              auto* b = obj.Get<eng::Button>();
              return b && b->Clickable() && world->tweens().CountOn(obj) == 0 &&
                     (!obj.parent() || world->tweens().CountOn(*obj.parent()) == 0);
            }, 30),
            0)
      << name << " never became clickable";
  Tap(Obj(name));
}

eng::Vec2 ArmPlay::AreaCentre(const eng::SceneObject& obj) const {
  eng::Vec2 offset{};
  if (auto* t = obj.Get<eng::BoxTrigger>()) offset = t->offset;
  // The rectangle's centre relative to the pivot, plus the trigger's own offset. A 200 x 200
  // object with pivot (0, 0) gives (100, 100) before the offset; with pivot (0.5, 0.5) just the
  // offset is left.
  const eng::Vec2 local{(0.5f - obj.pivot.x) * obj.size.x + offset.x, (0.5f - obj.pivot.y) * obj.size.y + offset.y};
  return obj.WorldMatrix().Apply(local) * eng::kPixelsPerUnit;
}

double ArmPlay::DragOnto(const std::string& tool, const std::string& contact, const std::string& target,
                         const std::function<bool()>& done, double maxHold, int moves) {
  eng::SceneObject& t = Obj(tool);
  const eng::Vec2 from = CanvasOf(t);
  // Pressing brings the tool's pivot under the finger; from then on the contact keeps its offset.
  PressAt(from);
  // The finger must stop short of the target by the contact's offset. Pressed at (0, 0) with the
  // contact centred at (10, -20) and the target at (100, 50), the finger goes to (90, 70).
  const eng::Vec2 goal = AreaCentre(Obj(target)) - (AreaCentre(Obj(contact)) - from);
  eng::Vec2 finger = from;
  // The reaction may come on the way; the finger stops where it came.
  for (int i = 1; i <= moves; ++i) {
    finger = from + (goal - from) * (static_cast<float>(i) / static_cast<float>(moves));
    MoveTo(finger);
    if (done()) {
      const double t = Now();
      ReleaseAt(finger);
      return t;
    }
  }
  // Still no reaction on arrival, so the finger rests there while the game runs on. It is lifted
  // even if the hold times out, which leaves no press behind for the next gesture.
  const double held = StepUntil(done, maxHold);
  ReleaseAt(finger);
  return held;
}

// The target must have its area and the tool its drag behaviour beforehand, or the condition is
// true at the first move. A drag without effect is reported as a non-fatal failure and returns -1,
// so callers that need the time assert on it.
double ArmPlay::DragUntilReacted(const std::string& tool, const std::string& contact, const std::string& target) {
  const double t = DragOnto(tool, contact, target, [&] { return !HasArea(target) || !Draggable(tool); });
  EXPECT_GE(t, 0) << tool << " onto " << target << " had no effect";
  return t;
}

void ArmPlay::Rub(const std::string& name, double seconds) {
  const eng::Vec2 at = CanvasOf(Obj(name));
  PressAt(at);
  const double end = Now() + seconds;
  // The finger circles 24 px around the pivot, 0.7 radians per move or about nine moves a turn, so
  // it keeps moving without leaving the spot. MoveTo advances the clock, which is what ends the
  // loop.
  for (int i = 0; Now() < end; ++i) {
    const float a = static_cast<float>(i) * 0.7f;
    MoveTo(at + eng::Vec2(std::cos(a), std::sin(a)) * 24.0f);
  }
  ReleaseAt(at);
}

// The condition is tested before the first step, so one that already holds returns the current
// time and no frame passes. It is tested once more at the limit, which lets the last step still
// count.
double ArmPlay::StepUntil(const std::function<bool()>& cond, double limit) {
  const double end = Now() + limit;
  while (Now() < end) {
    if (cond()) return Now();
    Step();
  }
  return cond() ? Now() : -1;
}

// ------------------------------------------------------------ looking

bool ArmPlay::ButtonEnabled(const std::string& name) { return Obj(name).Need<eng::Button>().enabled(); }

// Being draggable means carrying a DragScript. The object's active state is not looked at, and an
// object that cannot be found counts as not draggable.
bool ArmPlay::Draggable(const std::string& name) {
  eng::SceneObject* o = Find(name);
  return o && o->Get<game::DragScript>() != nullptr;
}

// An area counts only while its object is active in the hierarchy, so hiding a target ends a drag
// just as removing its trigger does.
bool ArmPlay::HasArea(const std::string& name) {
  eng::SceneObject* o = Find(name);
  return o && o->activeInHierarchy() && o->Get<eng::BoxTrigger>() != nullptr;
}

std::string ArmPlay::SpriteOf(const std::string& name) { return Obj(name).Need<eng::Image>().sprite.name(); }

// The result is -1 if the clip has not been played, a value that no game time takes.
double ArmPlay::LastOneShot(const std::string& clip) {
  auto t = OneShots(clip);
  return t.empty() ? -1 : t.back();
}

int ArmPlay::CountOneShotsAt(const std::string& clip, double t) {
  int n = 0;
  // The tolerance of 1e-9 s is far below a frame, so this counts sounds played in exactly that
  // frame and not in its neighbours.
  for (double s : OneShots(clip)) n += std::abs(s - t) < 1e-9 ? 1 : 0;
  return n;
}

std::string ArmPlay::FirstError() const {
  auto e = Errors();
  return e.empty() ? "" : e.front();
}

}  // namespace arm_test
