// Pointer routing: clicks need press and release on the same live button;
// drags go to the nearest draggable object with deltas in window pixels;
// canvas groups and masks keep ray casts away.
#include <gtest/gtest.h>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// A small scene is fed pointer actions, one per frame, and the tests count what reaches the button
// and the draggable tool. The button reports through its click handler, and this behaviour counts
// the calls it gets and sums the drag deltas. Positions are written in canvas units and converted
// to the screen on the way in, while deltas come back in window pixels, so sums are compared after
// scaling. Cancelling acts on the pointer directly, between frames.
struct Dragger : eng::Behaviour {
  const char* KindName() const override { return "Dragger"; }
  unsigned PointerEvents() const override { return eng::kPointerPress | eng::kPointerDrag; }
  int downs = 0, begins = 0, drags = 0, ends = 0, ups = 0;
  eng::Vec2 total{};
  void OnPointerDown(const eng::PointerEvent&) override { ++downs; }
  void OnBeginDrag(const eng::PointerEvent&) override { ++begins; }
  void OnDrag(const eng::PointerEvent& e) override { ++drags; total = total + e.delta; }
  void OnEndDrag(const eng::PointerEvent&) override { ++ends; }
  void OnPointerUp(const eng::PointerEvent&) override { ++ups; }
};

class PointerRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.screen() = {1280, 720};
    // Cover has the same position as Tool and is larger, so presses meant for Tool also fall
    // within Cover.
    const eng::ObjectRow rows[] = {
        {.name = "Button", .sprite = "btn", .pos = {-400, 0}, .size = {200, 200}},
        {.name = "Tool", .sprite = "tool", .pos = {300, 0}, .size = {200, 200}},
        {.name = "Cover", .sprite = "cover", .pos = {300, 0}, .size = {400, 400}},
    };
    index = eng::BuildObjects(world, rows);
    auto& b = world.Add<eng::Button>(index.Get("Button"));
    b.onClick = [this] { ++clicks; };
    drag = &world.Add<Dragger>(index.Get("Tool"));
    // With ray casts blocked, Cover could take the presses that the drag tests aim at Tool.
    world.Add<eng::CanvasGroup>(index.Get("Cover")).blocksRaycasts = false;
  }
  // Queues one action and runs one frame, so its effects can be checked as soon as this returns.
  void At(eng::PointerAction a, eng::Vec2 canvas) {
    world.QueuePointer({a, world.screen().ToScreen(canvas)});
    world.Tick(1.0 / 60.0);
  }
  eng::World world;
  eng::SceneIndex index;
  // Points at a component added to world, so it is usable only while world and the tool live.
  Dragger* drag = nullptr;
  int clicks = 0;
};

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnALiveButton) {
  At(eng::PointerAction::Down, {-400, 0});
  // Released 10 units from the press but still on the button: the two points need not be equal.
  At(eng::PointerAction::Up, {-400, 10});
  EXPECT_EQ(clicks, 1);
  At(eng::PointerAction::Down, {-400, 0});
  At(eng::PointerAction::Up, {0, 0});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  index.Get("Button").Need<eng::Button>().SetEnabled(false);
  At(eng::PointerAction::Down, {-400, 0});
  At(eng::PointerAction::Up, {-400, 0});
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";
  // Enabled again first, so that the next press is refused because of interactable alone.
  index.Get("Button").Need<eng::Button>().SetEnabled(true);
  index.Get("Button").Need<eng::Button>().interactable = false;
  At(eng::PointerAction::Down, {-400, 0});
  At(eng::PointerAction::Up, {-400, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, DragDeltasAddUpToTheFingerMovementInWindowPixels) {
  At(eng::PointerAction::Down, {300, 0});
  // Ten moves of 30 units go from 330 to 600, so the finger travels 300 in all.
  for (int i = 1; i <= 10; ++i) At(eng::PointerAction::Move, {300.0f + 30.0f * i, 0});
  At(eng::PointerAction::Up, {600, 0});
  EXPECT_EQ(drag->downs, 1);
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(drag->ends, 1);
  EXPECT_EQ(drag->ups, 1);
  // Turns the 300 canvas units into window pixels. If the movement before the drag began were
  // lost, the sum would fall short by that much.
  const float scale = world.screen().ScaleFactor();
  EXPECT_NEAR(drag->total.x, 300 * scale, 0.5) << "the first drag carries the movement before the threshold";
  EXPECT_NEAR(drag->total.y, 0, 0.5);
}

TEST_F(PointerRoutingTest, MaskedPartsAreNotHit) {
  eng::SceneObject& tool = index.Get("Tool");
  eng::SceneObject& view = world.Create("View", index.root);
  // The view is 100 high and placed at y 200, so the press at y 0 lies outside it.
  view.size = {100, 100};
  view.SetAnchoredPosition({300, 200});
  world.Add<eng::RectMask>(view);
  tool.SetParent(&view);
  At(eng::PointerAction::Down, {300, 0});  // the tool is there but outside the window of the view
  At(eng::PointerAction::Up, {300, 0});
  EXPECT_EQ(drag->downs, 0);
}

TEST_F(PointerRoutingTest, ACancelledPressEndsItsDragAndIgnoresTheRestOfThatFinger) {
  At(eng::PointerAction::Down, {300, 0});
  At(eng::PointerAction::Move, {250, 0});
  // Without a running drag, the end counted after the cancel would prove nothing, so the test
  // stops here.
  ASSERT_EQ(drag->begins, 1);
  world.pointer().Cancel();
  // No frame runs between the cancel and these checks: the up and the end of the drag are
  // delivered within Cancel itself.
  EXPECT_EQ(drag->ups, 1);
  EXPECT_EQ(drag->ends, 1);
  EXPECT_FALSE(world.pointer().down());
  // How many drag calls one move makes is not the point, so the count is noted here and only has
  // to stay the same.
  const int drags = drag->drags;
  At(eng::PointerAction::Move, {200, 0});
  // The real release comes after the cancel has already delivered an up, so it must not count as a
  // second one.
  At(eng::PointerAction::Up, {200, 0});
  EXPECT_EQ(drag->drags, drags) << "the cancelled finger moves nothing";
  EXPECT_EQ(drag->ups, 1);
  EXPECT_EQ(drag->ends, 1);
  // A press on a button that is cancelled never clicks; the next finger works as usual.
  At(eng::PointerAction::Down, {-400, 0});
  world.pointer().Cancel();
  // Press and release are on the same live button, so only the cancel between them prevents the
  // click.
  At(eng::PointerAction::Up, {-400, 0});
  EXPECT_EQ(clicks, 0);
  // A new press ends the ignoring, and this pair makes the one click.
  At(eng::PointerAction::Down, {-400, 0});
  At(eng::PointerAction::Up, {-400, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
