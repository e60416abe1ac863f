// The appendix tool bar: where each pick slides its tool and scrolls the bar,
// when tools become draggable, and picks outside the thirteen tools.
#include <gtest/gtest.h>

#include <string>

#include "AppendixPlay.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/DragScript.h"

namespace appendix_test {

namespace {

// What one pick must have brought about a second after the press. The scroll values double as
// starting points: a test that jumps straight to tool i puts the bar at the scrollY of row i - 1.
struct PickRow {
  const char* slid;  // what slides in; null: the tool itself (the cutting tools share a name)
  eng::Vec2 slideEnd;
  // Height of ToolsContent once the following button stands in the middle of the view; its x stays
  // at -23. The last row has no following button, so there only the content's position is checked.
  float scrollY;
};

// By tool index.
const PickRow kPicks[13] = {
    {"PinkPenObj", {660, -265}, 198},     {nullptr, {660, -265}, 418},     {"Tray", {660, -365}, 648},
    {"ScissorObjDrag", {660, -365}, 878}, {nullptr, {660, -265}, 1108},    {"InnerStitcher", {660, -265}, 1312},
    {"SprayBottle1", {660, -165}, 1532},  {"SkinStitcher", {660, -165}, 1772}, {"SpiritBottle", {-345, -251}, 1992},
    {"Tray2", {660, -265}, 2192},         {"SprayBottle2", {660, -165}, 2412}, {"CreamTube", {660, -165}, 2632},
    {"BandageTool", {660, -165}, 2852},
};

// These tests play none of the operation's stages. They leave the intro and then open buttons
// directly, so a tool's arrival can be checked without the steps that normally lead to it.
class AppendixToolBar : public AppendixPlay {
 protected:
  void Begin() {
    Load("AppendexScene");
    TapWhenReady("ContinueBtn1");
  }
  // Opens button i as the step before it would, and presses it with the finger.
  void Pick(int i) {
    // Only the enabling is forced; the press still goes through the pointer. The button must
    // therefore be within reach, which is why tests that skip tools move ToolsContent before
    // calling this.
    game::LevelFrame::SetButtonEnabled(Obj("ToolBtn" + std::to_string(i)), true);
    TapWhenReady("ToolBtn" + std::to_string(i));
  }
  // Measured on the canvas because the buttons move along with ToolsContent: their own anchored
  // positions stay the same however far the bar has scrolled.
  float ViewMiddleY() const { return CanvasOf(Obj("ToolView")).y; }
};

TEST_F(AppendixToolBar, EveryPickSlidesItsToolAndScrollsTheNextButtonToTheMiddle) {
  Begin();
  EXPECT_NEAR(CanvasOf(Obj("ToolBtn0")).y, ViewMiddleY(), 0.01f) << "the first button starts in the middle";
  EXPECT_TRUE(ButtonOn("ToolBtn0"));
  for (int i = 1; i < 13; ++i) EXPECT_FALSE(ButtonOn("ToolBtn" + std::to_string(i))) << i;
  // The order matters: each scroll brings up the button that the next round presses. After tool 3,
  // for instance, the content stands at 878 and ToolBtn4 is in the middle.
  for (int i = 0; i < 13; ++i) {
    Pick(i);
    // One wait covers both movements, as the slide ends half a second after the press and the
    // scroll a full second after it.
    RunFor(1.0 + kFrame);
    const PickRow& row = kPicks[i];
    eng::SceneObject& slid = row.slid ? Obj(row.slid) : Tool(i);
    EXPECT_EQ(slid.anchoredPosition(), row.slideEnd) << "tool " << i;
    EXPECT_EQ(Obj("ToolsContent").anchoredPosition(), eng::Vec2(-23, row.scrollY)) << "tool " << i;
    if (i < 12) {
      EXPECT_NEAR(CanvasOf(Obj("ToolBtn" + std::to_string(i + 1))).y, ViewMiddleY(), 0.01f) << "after tool " << i;
    }
    EXPECT_FALSE(ButtonOn("ToolBtn" + std::to_string(i))) << "tool " << i;
    EXPECT_EQ(Level().IndexToolCount, i);
  }
  EXPECT_TRUE(Tool(12).Get<game::DragScript>());
  RunFor(0.5);  // the bar leaves as the bandage becomes draggable
  EXPECT_EQ(Obj("BlueBar").anchoredPosition(), eng::Vec2(39, 928));
  EXPECT_TRUE(Active("Bandage1"));
  EXPECT_EQ(ErrorCount(), 0) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_F(AppendixToolBar, ThePenCanBeDraggedOnlyOnceTheBarHasScrolledAndJumpsBackWhenDroppedShort) {
  Begin();
  TapWhenReady("ToolBtn0");
  const double press = Now();
  const auto selection = OneShots("ToolSelectionSound");
  const auto arrival = OneShots("ThingComeSound");
  ASSERT_EQ(selection.size(), 1u);
  // The sound of an arrival may have been played before this press, so its latest entry is
  // compared. Exact equality of the times is meant: both must fall in one frame.
  EXPECT_EQ(selection[0], arrival.back()) << "both sounds in the frame of the press";
  EXPECT_FALSE(Active("SelectionIndication"));
  RunUntil(press + 0.5 + kFrame);
  EXPECT_EQ(Tool(0).anchoredPosition(), eng::Vec2(660, -265));
  // The tool has been in place for half a second by now, yet must not be draggable. Checks two
  // frames before and one frame after the full second pin the change to the end of the scroll.
  RunUntil(press + 1.0 - 2 * kFrame);
  EXPECT_FALSE(Tool(0).Get<game::DragScript>());
  RunUntil(press + 1.0 + kFrame);
  EXPECT_EQ(Obj("ToolsContent").anchoredPosition(), eng::Vec2(-23, 198));
  ASSERT_TRUE(Tool(0).Get<game::DragScript>());
  EXPECT_TRUE(Active("CircleIndication1"));
  EXPECT_TRUE(Active("DragHint0"));

  // Grabbed and dropped on the belly below the incision.
  const eng::Vec2 from = CanvasOf(Tool(0));
  PressAt(from);
  EXPECT_FALSE(Active("DragHint0")) << "touching the tool hides the drag hints";
  // Ten moves of (-30, -10) add up to (-300, -100), the point of release, so the drop itself adds
  // no movement.
  for (int i = 1; i <= 10; ++i) MoveTo(from + eng::Vec2(-30.0f * static_cast<float>(i), -10.0f * static_cast<float>(i)));
  EXPECT_NE(Tool(0).anchoredPosition(), eng::Vec2(660, -265));
  ReleaseAt(from + eng::Vec2(-300, -100));
  EXPECT_EQ(Tool(0).anchoredPosition(), eng::Vec2(660, -265)) << "back where it was made draggable";
  EXPECT_TRUE(Active("CircleIndication1"));
}

TEST_F(AppendixToolBar, TheSprayBottleCanBeDraggedWhenItsCapIsOff) {
  Begin();
  // Tools 0 to 5 are skipped here, so the bar is put at 1312, the height that picking tool 5
  // leaves behind and that has ToolBtn6 in the middle.
  Obj("ToolsContent").SetAnchoredPosition({-23, 1312});  // where the bar stands when the spray is next
  Pick(6);
  const double press = Now();
  RunUntil(press + 0.5 + kFrame);
  EXPECT_TRUE(Active("CircleIndication3")) << "the zone shows when the slide ends";
  // The slide is long over, but this tool waits for its cap: it becomes draggable 3 s after the
  // press, where the pen needs 1 s.
  RunUntil(press + 3.0 - 2 * kFrame);
  EXPECT_FALSE(Tool(6).Get<game::DragScript>());
  EXPECT_FALSE(Active("DragHint7"));
  RunUntil(press + 3.0 + kFrame);
  EXPECT_TRUE(Tool(6).Get<game::DragScript>());
  EXPECT_TRUE(Active("DragHint7"));
  EXPECT_EQ(Obj("SaprayCap1").Need<eng::Image>().alpha(), 0.0f);
  EXPECT_EQ(Obj("SaprayCap1").anchoredPosition(), eng::Vec2(-140, 20));
}

TEST_F(AppendixToolBar, TheTraysBringToolsThatKeepTheirOwnDragBehaviour) {
  Begin();
  // Unlike the pen, which has no DragScript until its bar has scrolled, these two carry one from
  // the start. The pointers are kept to show later that a pick changes the existing object and
  // does not replace it.
  auto* forceps = Tool(2).Get<game::DragScript>();
  auto* picker = Tool(9).Get<game::DragScript>();
  ASSERT_TRUE(forceps && picker);
  // Makes sure the later check on Number proves something: the value must come from the pick and
  // not be there already.
  EXPECT_NE(forceps->Number, game::DragToolNumber::Thired);
  Obj("ToolsContent").SetAnchoredPosition({-23, 418});
  Pick(2);
  RunFor(1.0 + kFrame);
  EXPECT_EQ(Tool(2).Get<game::DragScript>(), forceps) << "the same behaviour, not a new one";
  EXPECT_EQ(forceps->Number, game::DragToolNumber::Thired);
  EXPECT_EQ(Obj("TrayPlate").Need<eng::Canvas>().sortingOrder, 11);
  EXPECT_EQ(CountLog("orderLayer"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Obj("BloodSmear" + std::to_string(i)).Get<eng::BoxTrigger>()) << i;
  // 1992 is the height left by tool 8, so the button of tool 9 is in the middle. Tools 3 to 8 are
  // passed over.
  Obj("ToolsContent").SetAnchoredPosition({-23, 1992});
  Pick(9);
  RunFor(1.0 + kFrame);
  EXPECT_EQ(Tool(9).Get<game::DragScript>(), picker);
  EXPECT_EQ(picker->Number, game::DragToolNumber::Thired);
  EXPECT_EQ(Obj("TrayPlate2").Need<eng::Canvas>().sortingOrder, 11);
}

TEST_F(AppendixToolBar, TheSpiritBottleIsTappedNotDraggedAndItsButtonWorksOnce) {
  Begin();
  Obj("ToolsContent").SetAnchoredPosition({-23, 1772});
  Pick(8);
  RunFor(1.0 + kFrame);
  EXPECT_FALSE(Tool(8).Get<game::DragScript>());
  EXPECT_TRUE(Active("HandIndication2"));
  TapWhenReady("SprintBtn");
  const double tap = Now();
  EXPECT_TRUE(Obj("Cap").Need<eng::Animator>().enabled());
  EXPECT_FALSE(Active("HandIndication2"));
  EXPECT_EQ(CountLog("A"), 1);
  // Plain Tap is used because TapWhenReady would wait for a button that is not going to become
  // ready again.
  Tap(Obj("SprintBtn"));
  EXPECT_EQ(CountLog("A"), 1) << "a second tap does nothing";
  RunUntil(tap + 1.0 - 2 * kFrame);
  EXPECT_FALSE(ButtonOn("ToolBtn9"));
  const double open = RunUntilTrue([&] { return ButtonOn("ToolBtn9"); });
  EXPECT_NEAR(open - tap, 1.0, kFrame);
  EXPECT_TRUE(Active("SelectionIndication"));
}

TEST_F(AppendixToolBar, AFourteenthButtonLogsNoNeedAndSlidesNothing) {
  Begin();
  // One button more than the level has tools, bound like the others.
  eng::SceneObject& extra = world->Create("ToolBtn13", &Obj("ToolsContent"));
  extra.size = {200, 200};
  // Placed over the first button, which the unscrolled bar shows in the middle of the view, so the
  // finger can reach it.
  extra.SetAnchoredPosition(Obj("ToolBtn0").anchoredPosition());
  world->Add<eng::Image>(extra).sprite = eng::Sprite("tool_slot");
  auto& button = world->Add<eng::Button>(extra);
  eng::Ref<game::AppendexWorkScript> level(&Level());
  button.onClick = [level] { level->ToolMethod(13); };
  Level().AllToolBtnOption.Add(&extra);
  // Both counts are taken before the press, so what the intro has already started or played is not
  // blamed on the extra button.
  const size_t tweens = world->tweens().Active();
  const size_t arrivals = OneShots("ThingComeSound").size();
  TapWhenReady(extra);
  EXPECT_EQ(CountLog("No Need"), 1);
  EXPECT_FALSE(button.enabled());
  EXPECT_FALSE(Active("SelectionIndication"));
  EXPECT_EQ(OneShots("ThingComeSound").size(), arrivals + 1) << "the press sounds as any other";
  // At most as many, not exactly as many: tweens already running may end during the tap, but no
  // new one may be added.
  EXPECT_LE(world->tweens().Active(), tweens);
}

}  // namespace

}  // namespace appendix_test
