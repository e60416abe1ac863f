// The appendix tool bar: a pick slides the tool (or its tray) in, scrolls the
// bar on to the next tool and, when the scroll ends, shows the hints and makes
// the tool draggable. What each pick does is one row of kTools.
#include <array>

#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

constexpr double kSlide = 0.5;
constexpr float kScrollX = -23;

enum class Slid { Tool, Tray, Tray2 };

enum class Act {
  None,
  Scroll,         // scroll ToolsContent to the row's end; the after-scroll list runs when it ends
  ButtonOff,      // this pick's button non-interactive
  Zone1,          // show CircleIndication1
  Zone2,          // show CircleIndication2
  Zone3,          // show CircleIndication3
  Hint,           // show DragToolIndication[arg]
  CottonHint,     // show DragToolIndication[arg] while the tray's cotton waits to be taken
  Drag,           // the appendix drag set-up of this tool
  NumberThired,   // the drag behaviour the tool already has hides this level's hints
  OrderLayer,     // log "orderLayer"
  Plate,          // the tray plate draws above the tools (sorting order 11)
  Plate2,
  SmearAreas,     // a 200 x 200 box on every blood smear
  HandHint2,      // show HandIndication2
  CapSequence1,   // take the cap off the first spray bottle; then hint arg
  CapSequence2,
  FirstCircle,    // show SkinCircleIndication[0]
  BlueBarUp,      // BlueBar to (39, 928)
  ShowBandage,    // show Bandage1
};

struct Do {
  Act act = Act::None;
  int arg = 0;
};

struct ToolRow {
  Slid slid;
  eng::Vec2 slideEnd;
  float scrollY;
  std::array<Do, 3> atSlideEnd;   // the scroll starts where the row lists it
  std::array<Do, 6> afterScroll;
};

// One row per tool index, in the order the table of the tool bar gives its actions.
const ToolRow kTools[AppendexWorkScript::kToolCount] = {
    {Slid::Tool, {660, -265}, 198, {{{Act::Scroll}}}, {{{Act::Zone1}, {Act::Hint, 0}, {Act::Drag}}}},
    {Slid::Tool, {660, -265}, 418, {{{Act::Scroll}}}, {{{Act::ButtonOff}, {Act::Zone1}, {Act::Hint, 1}, {Act::Drag}}}},
    {Slid::Tray, {660, -365}, 648, {{{Act::Scroll}, {Act::NumberThired}, {Act::CottonHint, 2}}},
     {{{Act::OrderLayer}, {Act::Plate}, {Act::ButtonOff}, {Act::SmearAreas}}}},
    {Slid::Tool, {660, -365}, 878, {{{Act::Scroll}}}, {{{Act::ButtonOff}, {Act::Zone2}, {Act::Hint, 4}, {Act::Drag}}}},
    {Slid::Tool, {660, -265}, 1108, {{{Act::Scroll}}}, {{{Act::Hint, 5}, {Act::ButtonOff}, {Act::Zone3}, {Act::Drag}}}},
    {Slid::Tool, {660, -265}, 1312, {{{Act::Scroll}}}, {{{Act::Zone3}, {Act::Hint, 6}, {Act::ButtonOff}, {Act::Drag}}}},
    {Slid::Tool, {660, -165}, 1532, {{{Act::Zone3}, {Act::Scroll}, {Act::CapSequence1, 7}}}, {{{Act::ButtonOff}}}},
    {Slid::Tool, {660, -165}, 1772, {{{Act::Scroll}}}, {{{Act::ButtonOff}, {Act::Zone3}, {Act::Hint, 8}, {Act::Drag}}}},
    {Slid::Tool, {-345, -251}, 1992, {{{Act::Scroll}}}, {{{Act::ButtonOff}, {Act::HandHint2}}}},
    {Slid::Tray2, {660, -265}, 2192, {{{Act::Scroll}}},
     {{{Act::OrderLayer}, {Act::CottonHint, 9}, {Act::NumberThired}, {Act::Plate2}, {Act::ButtonOff}}}},
    {Slid::Tool, {660, -165}, 2412, {{{Act::Zone3}, {Act::Scroll}, {Act::CapSequence2, 11}}}, {{{Act::ButtonOff}}}},
    {Slid::Tool, {660, -165}, 2632, {{{Act::Scroll}}},
     {{{Act::ButtonOff}, {Act::FirstCircle}, {Act::Hint, 13}, {Act::Drag}}}},
    {Slid::Tool, {660, -165}, 2852, {{{Act::Scroll}}},
     {{{Act::BlueBarUp}, {Act::ButtonOff}, {Act::ShowBandage}, {Act::Hint, 14}, {Act::Drag}}}},
};

// A pick of one tool: its own index and controller, so the completions of an
// earlier pick still act on their own tool if another pick comes between.
struct Pick {
  eng::Ref<AppendexWorkScript> level;
  int tool;
};

void RunAll(const Pick& pick, const Do* list, size_t n);

eng::SceneObject& SlidObject(AppendexWorkScript& lv, int tool) {
  switch (kTools[tool].slid) {
    case Slid::Tray: return *lv.Tray;
    case Slid::Tray2: return *lv.Tray2;
    case Slid::Tool: break;
  }
  return *lv.DragTool[tool];
}

// A quick child may take the cotton while its tray is still sliding or the bar scrolling.
bool CottonWaits(AppendexWorkScript& lv, int tool) {
  for (eng::Handle h : SlidObject(lv, tool).children())
    if (eng::SceneObject* part = eng::W().Resolve(h); part && part->tag == "Cotton") return part->activeSelf();
  return true;
}

void Run(const Pick& pick, const Do& d) {
  AppendexWorkScript& lv = *pick.level;
  const ToolRow& row = kTools[pick.tool];
  switch (d.act) {
    case Act::None: break;
    case Act::Scroll: {
      const Pick p = pick;
      eng::Tween(lv.ToolsContent, TweenKind::AnchoredPosition, Vec3(kScrollX, row.scrollY), kSlide, Ease::Linear, 0,
                 [p] { RunAll(p, kTools[p.tool].afterScroll.data(), kTools[p.tool].afterScroll.size()); });
      break;
    }
    case Act::ButtonOff: LevelFrame::SetButtonEnabled(*lv.AllToolBtnOption[pick.tool], false); break;
    case Act::Zone1: lv.CircleIndication1->SetActive(true); break;
    case Act::Zone2: lv.CircleIndication2->SetActive(true); break;
    case Act::Zone3: lv.CircleIndication3->SetActive(true); break;
    case Act::Hint: lv.DragToolIndication[d.arg]->SetActive(true); break;
    case Act::CottonHint:
      if (CottonWaits(lv, pick.tool)) lv.DragToolIndication[d.arg]->SetActive(true);
      break;
    case Act::Drag: lv.MakeToolDraggable(pick.tool); break;
    case Act::NumberThired: lv.DragTool[pick.tool]->Need<DragScript>().Number = DragToolNumber::Thired; break;
    case Act::OrderLayer: eng::Log::Info("orderLayer"); break;
    case Act::Plate: lv.TrayPlate->Need<eng::Canvas>().sortingOrder = 11; break;
    case Act::Plate2: lv.TrayPlate2->Need<eng::Canvas>().sortingOrder = 11; break;
    case Act::SmearAreas:
      for (long i = 0; i < lv.RedScratchobj.Count(); ++i)
        eng::AddComponent<eng::BoxTrigger>(*lv.RedScratchobj[i]).size = {200, 200};
      break;
    case Act::HandHint2: LevelFrame::ShowTapHint(*lv.HandIndication2, *lv.SprintBtn); break;
    case Act::CapSequence1: lv.StartCapSequence(lv.SaprayCap1, pick.tool, d.arg); break;
    case Act::CapSequence2: lv.StartCapSequence(lv.SaprayCap2, pick.tool, d.arg); break;
    case Act::FirstCircle: lv.SkinCircleIndication[0]->SetActive(true); break;
    case Act::BlueBarUp: eng::Tween(lv.BlueBar, TweenKind::AnchoredPosition, Vec3(39, 928), kSlide); break;
    case Act::ShowBandage: lv.Bandage1->SetActive(true); break;
  }
}

void RunAll(const Pick& pick, const Do* list, size_t n) {
  for (size_t i = 0; i < n; ++i) Run(pick, list[i]);
}

}  // namespace

void AppendexWorkScript::ToolMethod(int IndexTool) {
  PlayOnce(&SoundManager::ToolSelectionSound);
  IndexToolCount = IndexTool;
  SetButtonEnabled(*AllToolBtnOption[IndexTool], false);
  SelectionIndication->SetActive(false);
  PlayOnce(&SoundManager::ThingComeSound);
  if (IndexTool < 0 || IndexTool >= kToolCount) {
    eng::Log::Info("No Need");
    return;
  }
  const Pick pick{eng::Ref<AppendexWorkScript>(this, "AppendexWorkScript"), IndexTool};
  const ToolRow& row = kTools[IndexTool];
  // A tray's tool can be taken from the moment the tray comes into view: from
  // then on, pressing it hides this level's drag hints.
  if (row.slid != Slid::Tool) DragTool[IndexTool]->Need<DragScript>().Number = DragToolNumber::Thired;
  eng::Tween(SlidObject(*this, IndexTool), TweenKind::AnchoredPosition, Vec3(row.slideEnd.x, row.slideEnd.y), kSlide,
             Ease::Linear, 0, [pick] {
               const Do* list = kTools[pick.tool].atSlideEnd.data();
               RunAll(pick, list, kTools[pick.tool].atSlideEnd.size());
             });
}

void AppendexWorkScript::MakeToolDraggable(int i) { MakeDraggable(*DragTool[i], *this, DragToolNumber::Thired); }

void AppendexWorkScript::StartCapSequence(eng::Ref<eng::SceneObject> cap, int tool, int hint) {
  // Off the head, tilted, dropped beside the bottle, faded: then the bottle can be dragged.
  eng::Tween(cap, TweenKind::AnchoredPosition, Vec3(-38, 193), 0.5, Ease::Linear, 0, [this, cap, tool, hint] {
    eng::Tween(cap, TweenKind::Rotation, Vec3(0, 0, 25), 0.5, Ease::Linear, 0, [this, cap, tool, hint] {
      eng::Tween(cap, TweenKind::AnchoredPosition, Vec3(-140, 20), 0.5, Ease::Linear, 0, [this, cap, tool, hint] {
        eng::Tween(cap, TweenKind::Fade, Vec3(0, 0, 0), 1, Ease::Linear, 0, [this, tool, hint] {
          MakeToolDraggable(tool);
          DragToolIndication[hint]->SetActive(true);
        });
      });
    });
  });
}

}  // namespace game
