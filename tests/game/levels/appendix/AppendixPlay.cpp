/*
 * Plays the appendix operation with a simulated finger, so that a test can start at any stage of
 * it. PlayUntil runs the stages in enum order, and each one relies on what the earlier ones left
 * in the scene. The helpers it uses try again frame by frame until the scene lets the finger act,
 * so no delays are written down here. Their waiting goes through RunUntilTrue, which turns a stuck
 * scene into a test failure. Stages that watch for a contact leave its time in reactedAt for the
 * test to read.
 */
#include "AppendixPlay.h"

#include <cmath>

#include "engine/ui/Button.h"

namespace appendix_test {

// Asks done before the first step, so a condition that already holds costs no frame. It is asked
// once per frame, which lets callers move the finger inside it. After limit seconds of game time
// it records a failure and returns -1, but the test goes on.
double AppendixPlay::RunUntilTrue(const std::function<bool()>& done, double limit) {
  const double end = Now() + limit;
  while (!done()) {
    if (Now() > end) {
      ADD_FAILURE() << "gave up after " << limit << " s of game time at " << Now();
      return -1;
    }
    Step();
  }
  return Now();
}

bool AppendixPlay::ButtonOn(const std::string& name) const { return Obj(name).Need<eng::Button>().enabled(); }

bool AppendixPlay::Active(const std::string& name) const { return Obj(name).activeInHierarchy(); }

void AppendixPlay::TapWhenReady(eng::SceneObject& button) {
  RunUntilTrue([&] { return finger_.Tap(*world, &button); });
}

void AppendixPlay::TapWhenReady(const std::string& button) { TapWhenReady(Obj(button)); }

// Returns the time at which contact was first seen, or -1 if it never was or none was given.
double AppendixPlay::DragWhenReady(eng::SceneObject& tool, eng::SceneObject& target,
                                   const std::function<bool()>& contact) {
  double at = -1;
  RunUntilTrue([&] {
    // Looks only while the finger is at work: a condition such as a hidden circle can also hold
    // before the circle has been shown.
    if (at < 0 && contact && !finger_.idle() && contact()) at = Now();
    return finger_.Drag(*world, &tool, &target);
  });
  // The loop looks before it moves the finger, so what the last move caused is seen only here.
  if (contact && at < 0 && contact()) at = Now();
  return at;
}

double AppendixPlay::DragWhenReady(const std::string& tool, const std::string& target,
                                   const std::function<bool()>& contact) {
  return DragWhenReady(Obj(tool), Obj(target), contact);
}

// Circles around the object's centre at radius 24, turning 0.7 rad per move. Neighbouring points
// lie about 16 units apart, so the finger keeps moving for the whole time.
void AppendixPlay::RubWhenReady(const std::string& object, double seconds) {
  eng::SceneObject& obj = Obj(object);
  RunUntilTrue([&] { return obj.activeInHierarchy(); });
  const eng::Vec2 centre = CanvasOf(obj);
  PressAt(centre);
  // Rounded, because a quotient just under a whole number would lose a frame if it were cut off.
  const int frames = static_cast<int>(std::lround(seconds / kDt));
  for (int i = 0; i < frames; ++i) {
    const float a = static_cast<float>(i) * 0.7f;
    MoveTo(centre + eng::Vec2(std::cos(a), std::sin(a)) * 24.0f);
  }
  ReleaseAt(centre);
}

// The given stage itself is not played: PlayUntil(kRub) ends with the creams applied, and
// PlayUntil(kIntro) does not even load the scene.
void AppendixPlay::PlayUntil(Stage upto) {
  for (int s = kIntro; s < upto; ++s) Play(static_cast<Stage>(s));
}

void AppendixPlay::Play(Stage stage) {
  game::AppendexWorkScript* lv = nullptr;
  switch (stage) {
    case kIntro:
      Load("AppendexScene");
      TapWhenReady("ContinueBtn1");
      break;
    case kPen:
      TapWhenReady("ToolBtn0");
      // The circle disappearing is the sign that the pen has reached it.
      reactedAt = DragWhenReady("PinkPenObj", "CircleIndication1", [&] { return !Active("CircleIndication1"); });
      break;
    case kFirstCut:
      TapWhenReady("ToolBtn1");
      reactedAt = DragWhenReady(Tool(1), Obj("CircleIndication1"), [&] { return !Active("CircleIndication1"); });
      break;
    case kWipe:
      TapWhenReady("ToolBtn2");
      DragWhenReady("CottonForceps", "Cotton");
      // The contact below holds only once the list is empty, so earlier drags give -1 and the last
      // one leaves the real time in reactedAt.
      lv = &Level();
      // Wipe whatever smear is left until none is; neighbours may go together.
      while (!lv->RedScratchobj.empty())
        reactedAt = DragWhenReady(Tool(2), *lv->RedScratchobj[0], [lv] { return lv->RedScratchobj.empty(); });
      break;
    case kOpen:
      // Each tap waits until the button takes one again, so the three cuts need no pauses between
      // them.
      for (int i = 0; i < 3; ++i) TapWhenReady("AppendexAppendexCuttingBtn");
      break;
    case kScissors:
      TapWhenReady("ToolBtn3");
      DragWhenReady("ScissorObjDrag", "CircleIndication2");
      break;
    case kSecondCut:
      TapWhenReady("ToolBtn4");
      DragWhenReady(Tool(4), Obj("CircleIndication3"));
      break;
    case kInnerStitch:
      TapWhenReady("ToolBtn5");
      DragWhenReady("InnerStitcher", "CircleIndication3");
      for (int i = 0; i < 3; ++i) TapWhenReady("StitchingBtn1");
      break;
    case kFirstSpray:
      TapWhenReady("ToolBtn6");
      reactedAt = DragWhenReady("SprayBottle1", "CircleIndication3", [&] { return !Active("CircleIndication3"); });
      break;
    case kClose:
      for (int i = 0; i < 3; ++i) TapWhenReady("AppendexAppendexCuttingBtn");
      break;
    case kSkinStitch:
      TapWhenReady("ToolBtn7");
      DragWhenReady("SkinStitcher", "CircleIndication3");
      for (int i = 0; i < 3; ++i) TapWhenReady("StitchingBtn2");
      break;
    case kSpiritBottle:
      TapWhenReady("ToolBtn8");
      TapWhenReady("SprintBtn");
      break;
    case kPicker:
      TapWhenReady("ToolBtn9");
      // The picker takes up the cotton first and dips it second; only then are the spots treated,
      // until their list is empty.
      DragWhenReady("Picker", "Cotton2");
      DragWhenReady("Picker", "SpiritBottle");
      lv = &Level();
      while (!lv->YellowSpritObj.empty()) DragWhenReady(Tool(9), *lv->YellowSpritObj[0]);
      break;
    case kSecondSpray:
      TapWhenReady("ToolBtn10");
      reactedAt = DragWhenReady("SprayBottle2", "CircleIndication3", [&] { return !Active("CircleIndication3"); });
      break;
    case kCreams:
      TapWhenReady("ToolBtn11");
      for (int i = 0; i < 3; ++i) DragWhenReady("CreamTube", "CreamCircle" + std::to_string(i));
      break;
    case kRub:
      // 1.2 s leaves a margin over the 0.9 s that bring a layer in.
      for (int i = 0; i < 3; ++i) RubWhenReady("CreamSpread" + std::to_string(i), 1.2);
      break;
    case kBandage:
      TapWhenReady("ToolBtn12");
      reactedAt = DragWhenReady("BandageTool", "ArmBandage1", [&] { return !Active("BandageTool"); });
      break;
    case kStageCount:
      break;
  }
}

}  // namespace appendix_test
