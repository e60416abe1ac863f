// The appendix operation as a child plays it, gesture by gesture.
#include <string>

#include "engine/scene/World.h"
#include "game/levels/appendix/AppendexOperation.h"
#include "game/bot/FoundGestures.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

// The two cutting tools share the name the zones know them by, so the route
// finds them as the level's tools 1 and 4.
Lookup Tool(int i) {
  return [i](eng::World&) -> eng::SceneObject* {
    AppendexWorkScript* level = AppendexWorkScript::instance.get();
    if (!level || i >= level->DragTool.Count()) return nullptr;
    return level->DragTool.at(i).get();
  };
}

Lookup Named(std::string name) {
  return [name](eng::World& w) { return w.FindByName(name); };
}

// The first entry still left in one of the level's lists (blood smears, spirit spots).
Lookup FirstLeft(eng::List<eng::SceneObject> AppendexWorkScript::*list) {
  return [list](eng::World&) -> eng::SceneObject* {
    AppendexWorkScript* level = AppendexWorkScript::instance.get();
    if (!level || (level->*list).empty()) return nullptr;
    return (level->*list).at(0).get();
  };
}

}  // namespace

Route AppendixRoute() {
  Route r;
  Add(r, TapOn("ContinueBtn1"));
  // Mark the incision with the pen, then cut along it.
  Add(r, TapOn("ToolBtn0"));
  Add(r, DragOnto("PinkPenObj", "CircleIndication1"));
  Add(r, TapOn("ToolBtn1"));
  Add(r, DragFound("drag the first cutting tool onto CircleIndication1", Tool(1), Named("CircleIndication1")));
  // The forceps take the cotton and wipe every blood smear.
  Add(r, TapOn("ToolBtn2"));
  Add(r, DragOnto("CottonForceps", "Cotton"));
  Add(r, DragOntoEach("wipe the blood smears", Named("CottonForceps"), FirstLeft(&AppendexWorkScript::RedScratchobj)));
  // Three taps pull the incision open.
  for (int i = 0; i < 3; ++i) Add(r, TapOn("AppendexAppendexCuttingBtn"));
  // Scissors on the appendix, the second cutting tool frees it.
  Add(r, TapOn("ToolBtn3"));
  Add(r, DragOnto("ScissorObjDrag", "CircleIndication2"));
  Add(r, TapOn("ToolBtn4"));
  Add(r, DragFound("drag the second cutting tool onto CircleIndication3", Tool(4), Named("CircleIndication3")));
  // Inner stitches, one tap per third of the seam; then the first spray.
  Add(r, TapOn("ToolBtn5"));
  Add(r, DragOnto("InnerStitcher", "CircleIndication3"));
  for (int i = 0; i < 3; ++i) Add(r, TapOn("StitchingBtn1"));
  Add(r, TapOn("ToolBtn6"));
  Add(r, DragOnto("SprayBottle1", "CircleIndication3"));
  // Three taps close the incision; the skin is stitched.
  for (int i = 0; i < 3; ++i) Add(r, TapOn("AppendexAppendexCuttingBtn"));
  Add(r, TapOn("ToolBtn7"));
  Add(r, DragOnto("SkinStitcher", "CircleIndication3"));
  for (int i = 0; i < 3; ++i) Add(r, TapOn("StitchingBtn2"));
  // Spirit: open the bottle, dip the picker's cotton, dab every spot.
  Add(r, TapOn("ToolBtn8"));
  Add(r, TapOn("SprintBtn"));
  Add(r, TapOn("ToolBtn9"));
  Add(r, DragOnto("Picker", "Cotton2"));
  Add(r, DragOnto("Picker", "SpiritBottle"));
  Add(r, DragOntoEach("dab the spirit spots", Named("Picker"), FirstLeft(&AppendexWorkScript::YellowSpritObj)));
  // The second spray, the three creams (laid, then rubbed in), the bandage.
  Add(r, TapOn("ToolBtn10"));
  Add(r, DragOnto("SprayBottle2", "CircleIndication3"));
  Add(r, TapOn("ToolBtn11"));
  for (int i = 0; i < 3; ++i) Add(r, DragOnto("CreamTube", Nth("CreamCircle", i)));
  for (int i = 0; i < 3; ++i) Add(r, RubOn(Nth("CreamSpread", i), 1.2));
  Add(r, TapOn("ToolBtn12"));
  Add(r, DragOnto("BandageTool", "ArmBandage1"));
  Add(r, TapOn("ContinueBtn2"));
  Add(r, WaitScene("LoadingScene"));
  return r;
}

}  // namespace game
