// The draggable tool, driven by real pointer events on a test tool laid over
// the hand scene (so the hand's drag hints and sound manager are there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"
#include "support/GameFixture.h"

namespace {

using game::DragScript;
using game::DragToolNumber;
using game::GrabPoint;
using testing_support::GameFixture;

// Drives a DragScript through presses, moves and releases, and checks what the tool does: where it
// lands, how it is clamped or mirrored, where it goes on release, and which sounds, hints and log
// lines come with it. Each test loads the hand scene, lays a tool on the root canvas, sets the
// script's fields and only then touches the tool. Points are canvas positions, and the tool starts
// at kToolAt unless a test moves it.
constexpr eng::Vec2 kToolAt{100, 0};

// Holds the root canvas object and the helpers that build a tool and observe its surroundings.
// MakeTool comes first, then AddDrag on the result; a test may also attach the script itself.
class DragScriptTest : public GameFixture {
 protected:
  // The scene has to be loaded before root is looked up, and before Hints reads the hand level's
  // instance.
  void SetUp() override {
    GameFixture::SetUp();
    Load("HandScene");
    Step();
    root = &Obj("Canvas");
  }

  // A tool placed with the scene: an image on its own top layer (above the intro panel).
  eng::SceneObject& MakeTool(eng::Vec2 at = kToolAt) {
    eng::SceneObject& tool = world->Create("TestTool", root);
    tool.size = {200, 100};
    tool.SetAnchoredPosition(at);
    world->Add<eng::Image>(tool).sprite = eng::Sprite("tool_picker");
    world->Add<eng::Canvas>(tool).sortingOrder = 100;
    world->Add<eng::CanvasGroup>(tool);
    return tool;
  }
  DragScript& AddDrag(eng::SceneObject& tool) {
    auto& d = world->Add<DragScript>(tool);
    // The script gets the root canvas, not the tool's own top layer. The nested canvas test
    // replaces it on purpose.
    d.canvas = &root->Need<eng::Canvas>();
    return d;
  }
  // Returns the level's own list by reference, so switching a hint here changes the one the script
  // works on.
  eng::List<eng::SceneObject>& Hints() { return game::HandWorkScript::instance->DragToolIndication; }
  void ShowHints() {
    for (long i = 0; i < Hints().Count(); ++i) Hints()[i]->SetActive(true);
  }
  int ActiveHints() {
    int n = 0;
    for (long i = 0; i < Hints().Count(); ++i) n += Hints()[i]->activeSelf() ? 1 : 0;
    return n;
  }
  // The log lines written since `from`.
  std::vector<std::string> LinesSince(size_t from) const {
    std::vector<std::string> out;
    const auto& all = eng::Log::Captured();
    // The caller notes the size of the captured log beforehand; everything at or after that index
    // is new.
    for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].text);
    return out;
  }

  eng::SceneObject* root = nullptr;
};

// One press and its expected effects: jumps means the tool moves to the finger, hidesHints means
// that no drag hint stays active.
struct GrabCase {
  const char* what;
  GrabPoint grab;
  DragToolNumber number;
  bool jumps;
  bool hidesHints;
};

// Each later row changes one setting of the first. Grabbing anywhere leaves the hints on, and so
// does a pivot grab with a higher number, so hiding them takes both a pivot grab and a low number.
constexpr GrabCase kGrabCases[] = {
    {"pivot grab of a hand tool", GrabPoint::Pivot, DragToolNumber::First, true, true},
    {"anywhere grab", GrabPoint::AnyWhere, DragToolNumber::First, false, false},
    {"pivot grab numbered above Thired", GrabPoint::Pivot, DragToolNumber::Forth, true, false},
    {"pivot grab numbered Seventh", GrabPoint::Pivot, DragToolNumber::Seventh, true, false},
};

TEST_F(DragScriptTest, PressSoundsAlwaysButOnlyAPivotGrabJumpsAndOnlyALevelNumberHidesHints) {
  for (const GrabCase& c : kGrabCases) {
    SCOPED_TRACE(c.what);
    eng::SceneObject& tool = MakeTool();
    DragScript& drag = AddDrag(tool);
    drag.GrabArea = c.grab;
    drag.Number = c.number;
    ShowHints();
    // Sounds from earlier cases are still counted, so the press is measured as one more than
    // before.
    const size_t ups = OneShots("InstrumentUpSound").size();
    const eng::Vec2 finger = kToolAt + eng::Vec2(60, 20);  // off the pivot, still on the tool
    PressAt(finger);
    EXPECT_EQ(OneShots("InstrumentUpSound").size(), ups + 1);
    // A jump puts the tool at (160, 20); without one it stays at (100, 0) until the finger moves.
    EXPECT_EQ(tool.anchoredPosition(), c.jumps ? finger : kToolAt);
    EXPECT_EQ(ActiveHints(), c.hidesHints ? 0 : static_cast<int>(Hints().Count()));
    ReleaseAt(finger);
    // Every case places its tool at the same spot, so the old one must be gone before the next
    // press.
    eng::Destroy(tool);
    Step();
  }
}

// The pivot lands under the finger even when the tool's canvas is a nested layer
// (the world point under the finger does not depend on which canvas converts it).
TEST_F(DragScriptTest, PivotGrabThroughANestedCanvasStillLandsUnderTheFinger) {
  eng::SceneObject& layer = world->Create("NestedLayer", root);
  layer.SetAnchoredPosition({-300, 150});
  // The offset and half scale make the layer's units differ plainly from the root's. Root point
  // (140, -30) is (880, -360) in the layer, so a position left in layer units would miss by far.
  layer.localScale = {0.5f, 0.5f, 1};
  world->Add<eng::Canvas>(layer).sortingOrder = 100;
  eng::SceneObject& tool = MakeTool();
  DragScript& drag = AddDrag(tool);
  drag.canvas = &layer.Need<eng::Canvas>();
  drag.GrabArea = GrabPoint::Pivot;
  PressAt(kToolAt + eng::Vec2(40, -30));
  EXPECT_NEAR(tool.anchoredPosition().x, kToolAt.x + 40, 1e-3);
  EXPECT_NEAR(tool.anchoredPosition().y, kToolAt.y - 30, 1e-3);
}

// The same clamp is tried in both spaces, with the expected result always given in the tool's
// local x.
struct ClampCase {
  const char* what;
  game::PositionType type;
  float line;       // X1 = X2, in the clamped space
  float localX;     // where that line is in the tool's local x (canvas px)
};

// A line at 3 is 3 canvas pixels in local space but 3 world units in world space, hence the
// factor.
constexpr ClampCase kClampCases[] = {
    {"local position", game::PositionType::LocalPosition, 3, 3},
    {"world position", game::PositionType::Position, 3, 3 * eng::kPixelsPerUnit},
};

TEST_F(DragScriptTest, ClampingToALineKeepsXOnItAndGivesZOnEveryMove) {
  for (const ClampCase& c : kClampCases) {
    SCOPED_TRACE(c.what);
    eng::SceneObject& tool = MakeTool();
    DragScript& drag = AddDrag(tool);
    drag.ClampType = game::Clamping::Clamp;
    drag.Type = c.type;
    // Equal limits leave a single allowed x. The y limits of -1000 and 1000 lie far outside the
    // moves, which reach only 200, so y does not interfere.
    drag.X1 = drag.X2 = c.line;
    drag.Y1 = -1000;
    drag.Y2 = 1000;
    drag.Z = 7;
    PressAt(kToolAt);
    for (int i = 1; i <= 5; ++i) {
      MoveTo(kToolAt + eng::Vec2(150.0f * static_cast<float>(i), 40.0f * static_cast<float>(i)));
      EXPECT_NEAR(tool.localPosition.x, c.localX, 1e-3) << "move " << i;
      // Z is checked as a world value in both cases, even when x is clamped in local space.
      EXPECT_NEAR(tool.worldPosition().z, 7, 1e-5) << "move " << i;
      tool.localPosition.z = 0;  // z comes back on the next move, not from the last one
    }
    ReleaseAt(kToolAt + eng::Vec2(750, 200));
    eng::Destroy(tool);
    Step();
  }
}

TEST_F(DragScriptTest, CrossingTheMirrorLineFlipsToolAndPartnerOnceAndLogsEachMove) {
  eng::SceneObject& partner = world->Create("Partner", root);
  eng::SceneObject& tool = MakeTool();
  DragScript& drag = AddDrag(tool);
  drag.ClampType = game::Clamping::NonClamp;
  drag.Rotate = game::RotatePoint::Yes;
  // The mirror line is x = 0 and the tool starts at 100, so the first move to -5 already crosses
  // it.
  drag.RotateX = 0;
  drag.RotateObj = &partner;
  PressAt(kToolAt);
  // The mark is taken after the press and renewed before each move, so every comparison sees the
  // lines of one move only.
  size_t mark = eng::Log::Captured().size();
  MoveTo({-5, 0});
  // A move logs the position and then the side, 1 for left and 2 for right. The "Win" line is
  // added only when the side changes.
  EXPECT_EQ(LinesSince(mark), (std::vector<std::string>{"transform.position.x-5", "1", "1 Win"}));
  // The flip sets the whole scale, so z ends as 0 along with the mirrored x.
  EXPECT_EQ(tool.localScale, eng::Vec3(-1, 1, 0));
  EXPECT_EQ(partner.localScale, eng::Vec3(-1, 1, 0));
  mark = eng::Log::Captured().size();
  MoveTo({-20, 0});
  // Going from -5 to -20 stays on the left, so there is no "Win" line.
  EXPECT_EQ(LinesSince(mark), (std::vector<std::string>{"transform.position.x-20", "1"}));
  EXPECT_EQ(partner.localScale, eng::Vec3(-1, 1, 0)) << "no second flip on the same side";
  mark = eng::Log::Captured().size();
  MoveTo({12.5f, 0});
  EXPECT_EQ(LinesSince(mark), (std::vector<std::string>{"transform.position.x12.5", "2", "2 Win"}));
  EXPECT_EQ(tool.localScale, eng::Vec3(1, 1, 0));
  EXPECT_EQ(partner.localScale, eng::Vec3(1, 1, 0));
  for (const auto& e : eng::Log::Captured())
    if (e.text == "1 Win") {
      EXPECT_EQ(e.level, eng::LogLevel::Error) << "the drag lines are error-level";
    }
}

TEST_F(DragScriptTest, ReleasingWithCurrentPositionStaysButStillSoundsThePutDown) {
  eng::SceneObject& tool = MakeTool();
  DragScript& drag = AddDrag(tool);
  drag.Position = game::OnUpPosition::CurrentPosition;
  drag.ClampType = game::Clamping::NonClamp;
  DragTo(kToolAt, {300, 50}, 4);
  EXPECT_EQ(tool.anchoredPosition(), eng::Vec2(300, 50));
  EXPECT_EQ(OneShots("InstrumentDownSound").size(), 1u);
  // The smooth return tested below takes one second, so waiting 1.5 s would also reveal a slow
  // drift back.
  RunFor(1.5);
  EXPECT_EQ(tool.anchoredPosition(), eng::Vec2(300, 50));
}

TEST_F(DragScriptTest, MadeDraggableDuringPlayItSnapsBackToWhereItWasMadeDraggable) {
  eng::SceneObject& tool = MakeTool();  // placed at kToolAt with the scene
  RunFor(0.5);
  tool.SetAnchoredPosition({250, -100});  // slid in since
  // The return point is taken here, not when the tool was created: it must be (250, -100),
  // although the tool was placed at (100, 0).
  game::MakeDraggable(tool, *game::HandWorkScript::instance, DragToolNumber::First);
  DragTo({250, -100}, {-200, 80}, 6);
  EXPECT_EQ(tool.anchoredPosition(), eng::Vec2(250, -100)) << "back at once, not at the scene-load place";
  EXPECT_TRUE(tool.Need<eng::CanvasGroup>().blocksRaycasts);
}

TEST_F(DragScriptTest, SmoothReturnInWorldSpaceTakesOneSecond) {
  eng::SceneObject& tool = MakeTool();
  DragScript& drag = AddDrag(tool);
  drag.ClampType = game::Clamping::NonClamp;
  drag.Position = game::OnUpPosition::StartPosition;
  drag.Type = game::PositionType::Position;
  drag.MovetoStart = game::Movement::Smooth;
  // The start is kept in world space because Type is Position, and it has to be read before the
  // drag moves the tool.
  const eng::Vec3 start = tool.worldPosition();
  DragTo(kToolAt, {400, 0}, 4);
  const double released = Now();
  EXPECT_NE(tool.anchoredPosition(), kToolAt);
  RunUntil(released + 0.5);
  // Half a second in, the tool must still be more than a pixel short of its start, which rules out
  // an instant snap.
  EXPECT_GT(tool.anchoredPosition().x, kToolAt.x + 1) << "still on its way";
  // One extra frame is allowed, since the movement can only finish on a frame.
  RunUntil(released + 1.0 + kDt);
  EXPECT_NEAR(tool.worldPosition().x, start.x, 1e-4);
  EXPECT_NEAR(tool.worldPosition().y, start.y, 1e-4);
}

TEST_F(DragScriptTest, DraggingSwitchesRaycastBlockingOffUntilTheDragEnds) {
  eng::SceneObject& tool = MakeTool();
  AddDrag(tool).ClampType = game::Clamping::NonClamp;
  auto& group = tool.Need<eng::CanvasGroup>();
  PressAt(kToolAt);
  // The press alone changes nothing; blocking goes off with the first move and comes back on
  // release.
  EXPECT_TRUE(group.blocksRaycasts);
  MoveTo({200, 0});
  EXPECT_FALSE(group.blocksRaycasts);
  ReleaseAt({200, 0});
  EXPECT_TRUE(group.blocksRaycasts);
}

}  // namespace
