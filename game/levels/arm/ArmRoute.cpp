// The arm operation as a child plays it, gesture by gesture.
#include <string>

#include "game/levels/arm/ArmOperation.h"

namespace game {

Route ArmRoute() {
  Route r;
  Add(r, TapOn("ContinueBtn1"));
  // Spirit bottle: tap it to open the cap.
  Add(r, TapOn("ToolBtn0"));
  Add(r, TapOn("SprintBtn"));
  // Tray: take the cotton, let it dip into the bottle, wipe the red scratches.
  Add(r, TapOn("ToolBtn1"));
  Add(r, DragOnto("Picker", "Cotton"));
  Add(r, DragOnto("Picker", "SpiritBottle"));
  for (int i = 1; i <= 3; ++i) Add(r, DragOnto("Picker", Nth("RedScratch", i)));
  // The injection into the inner elbow.
  Add(r, TapOn("ToolBtn2"));
  Add(r, DragOnto("Injection", "CircleIndication"));
  // Stitches, one tap each.
  Add(r, TapOn("ToolBtn3"));
  Add(r, DragOnto("Stitcher", "CircleIndication2"));
  for (int i = 0; i < 4; ++i) Add(r, TapOn("StitchingBtn"));
  // The cold towel on each skin scratch.
  Add(r, TapOn("ToolBtn4"));
  for (int i = 1; i <= 3; ++i) Add(r, DragOnto("ColdTowel", Nth("SkinScratch", i)));
  // Six creams from the tube, then rub each in.
  Add(r, TapOn("ToolBtn5"));
  for (int i = 1; i <= 6; ++i) Add(r, DragOnto("CreamTube", Nth("CreamMarker", i)));
  for (int i = 1; i <= 6; ++i) Add(r, RubOn(Nth("CreamSpread", i), 1.2));
  // Two bandages, and out through the completion cutscene.
  Add(r, TapOn("ToolBtn6"));
  Add(r, DragOnto("BandageRoll1", "ArmBandage1"));
  Add(r, DragOnto("BandageRoll2", "ArmBandage2"));
  Add(r, TapOn("ContinueBtn2"));
  Add(r, WaitScene("LoadingScene"));
  return r;
}

}  // namespace game
