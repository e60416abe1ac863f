// The hand's tool buttons: what each one slides in, where the bar scrolls, and
// when the tool can be dragged.
#include <gtest/gtest.h>

#include <string>

#include "HandPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"

namespace {

using hand_test::kFrame;

struct ToolCase {
  int tool;
  const char* moves;     // what slides in
  eng::Vec2 slideTo;
  float scrollY;         // the bar after the arrival
  double draggableAt;    // seconds after the press; -1: the bar never makes it draggable
  const char* shown;     // a hint or zone the arrival shows
  double shownAt;        // seconds after the press
};

// Only the spray bottle has a drag time later than its hint, 3 s against 0.5 s. The others with a
// drag time get both at 1 s, and the two rows with -1 must stay undraggable.
constexpr ToolCase kTools[] = {
    {0, "SpiritBottle", {-345, -365}, 418, -1, "HandIndication1", 1},
    {1, "Tray", {660, -365}, 648, -1, "DragToolIndication0", 1},
    {2, "BlueBeltTool", {660, -365}, 198, 1, "CircleIndication", 1},
    {3, "Stitcher", {660, -365}, 878, 1, "CircleIndication2", 1},
    {4, "IceCube", {660, -365}, 1108, 1, "IceHint1", 1},
    {5, "CreamTube", {660, -365}, 1312, 1, "CreamCircle1", 1},
    {6, "SprayBottle", {660, -265}, 1532, 3, "CircleIndication3", 0.5},
    {7, "BandageRoll", {660, -265}, 1772, 1, "Bandage1", 1},
};

// No bot runs here: each test presses the buttons itself on a freshly loaded scene. The plain
// TEST_F cases share this fixture but have no parameter, so they must not call GetParam.
class HandToolBarTest : public hand_test::HandPlay, public ::testing::WithParamInterface<ToolCase> {
 protected:
  void SetUp() override {
    HandPlay::SetUp();
    Load("HandScene");
    Step();
  }
  // The button's click, as the tool bar binds it.
  void Press(int tool) { Any("ToolBtn" + std::to_string(tool)).Need<eng::Button>().onClick(); }
};

TEST_P(HandToolBarTest, SlidesInScrollsAndArrives) {
  const ToolCase& c = GetParam();
  eng::SceneObject& moving = Any(c.moves);
  eng::SceneObject& hint = Any(c.shown);
  // Switched on first, so that the press has something to hide.
  Any("SelectionIndication").SetActive(true);
  const double pressed = Now();
  Press(c.tool);
  // Comparing the whole list also proves that the sound played once only, and at the moment of the
  // press.
  EXPECT_EQ(OneShots("ToolSelectionSound"), std::vector<double>{pressed});
  EXPECT_EQ(OneShots("ThingComeSound").back(), pressed) << "both sounds in the same frame";
  EXPECT_FALSE(Any("SelectionIndication").activeSelf()) << "hidden at once";
  EXPECT_FALSE(ButtonEnabled("ToolBtn" + std::to_string(c.tool)));

  // Just before and just after each moment, in time order.
  RunUntil(pressed + c.shownAt - kFrame);
  // kFrame is a hair over 1/60 s, so looking one kFrame before and one after allows the change to
  // land a frame off. For a moment at 1 s the two looks fall near 0.983 s and 1.017 s.
  EXPECT_FALSE(hint.activeSelf()) << "the arrival waits for the slide and the scroll";
  EXPECT_FALSE(Draggable(c.moves));
  RunUntil(pressed + c.shownAt + kFrame);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_EQ(moving.anchoredPosition(), c.slideTo);
  // Entered for the spray bottle alone (3 > 0.5). For the rest the look just after shownAt already
  // covers the drag, so time need not move on.
  if (c.draggableAt > c.shownAt) {
    RunUntil(pressed + c.draggableAt - kFrame);
    EXPECT_FALSE(Draggable(c.moves)) << "the spray bottle waits for its cap";
    RunUntil(pressed + c.draggableAt + kFrame);
  }
  // A draggableAt of -1 makes the right side false, so the same line demands that the bottle and
  // the tray are not draggable.
  EXPECT_EQ(Draggable(c.moves), c.draggableAt > 0);
  if (c.draggableAt > 0) {
    EXPECT_EQ(Any(c.moves).Need<game::DragScript>().Number, game::DragToolNumber::First);
  }
  RunFor(3);
  EXPECT_EQ(Draggable(c.moves), c.draggableAt > 0) << "the bar never makes the bottle or the tray draggable";
  EXPECT_EQ(Any("ToolsContent").anchoredPosition(), eng::Vec2(-23, c.scrollY));
  EXPECT_FALSE(ButtonEnabled("ToolBtn" + std::to_string(c.tool))) << "the arrival keeps it disabled";
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HandToolBarTest, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return "Tool" + std::to_string(info.param.tool); });

// Comparing pointers, not just presence, shows that the arrival left the scene's own drag
// component in place instead of adding a new one.
TEST_F(HandToolBarTest, TheTrayArrivesWithThePickerKeepingItsOwnDragAndTheFrontLayerRaised) {
  game::DragScript* scenePicker = Any("Picker").Get<game::DragScript>();
  ASSERT_NE(scenePicker, nullptr) << "the picker is draggable from the scene";
  Press(1);
  RunFor(1 + kFrame);
  EXPECT_EQ(CountLog("orderLayer"), 1);
  EXPECT_EQ(Any("TrayPlate").Need<eng::Canvas>().sortingOrder, 11);
  EXPECT_EQ(Any("Picker").Get<game::DragScript>(), scenePicker);
  EXPECT_FALSE(Draggable("Tray"));
}

TEST_F(HandToolBarTest, TheBeltAfterTheBottleScrollsTheBarBackDown) {
  Press(0);
  RunFor(1 + kFrame);
  EXPECT_EQ(Any("ToolsContent").anchoredPosition().y, 418);
  Press(2);
  RunFor(1 + kFrame);
  // The bar's y falls from 418 to 198, so the scroll follows the tool pressed and does not only go
  // up.
  EXPECT_EQ(Any("ToolsContent").anchoredPosition().y, 198) << "the tray's button comes next";
}

TEST_F(HandToolBarTest, AToolIndexWithoutAToolSaysNoNeedAfterTheSounds) {
  // A ninth button, bound like the others.
  eng::SceneObject& extra = world->Create("ToolBtn8", &Any("ToolsContent"));
  world->Add<eng::Image>(extra).sprite = eng::Sprite("tool_slot");
  world->Add<eng::Button>(extra);
  // The list is indexed by tool number, so the new button has to land at index 8 for ToolMethod(8)
  // to disable it.
  Hand().AllToolBtnOption.push_back(eng::Ref<eng::SceneObject>(&extra));
  const eng::Vec2 bar = Any("ToolsContent").anchoredPosition();
  Hand().ToolMethod(8);
  EXPECT_EQ(CountLog("No Need"), 1);
  EXPECT_EQ(Hand().IndexToolCount, 8);
  EXPECT_FALSE(extra.Need<eng::Button>().enabled());
  EXPECT_EQ(OneShots("ToolSelectionSound").size(), 1u);
  RunFor(2);
  EXPECT_EQ(Any("ToolsContent").anchoredPosition(), bar) << "nothing slides";
}

}  // namespace
