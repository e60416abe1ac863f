// The hand operation as a child plays it, gesture by gesture.
#include <string>

#include "game/levels/hand/HandOperation.h"

namespace game {

Route HandRoute() {
  Route r;
  Add(r, TapOn("ContinueBtn1"));
  // Spirit bottle: tap it to open the cap.
  Add(r, TapOn("ToolBtn0"));
  Add(r, TapOn("SprintBtn"));
  // Blue belt onto the wrist.
  Add(r, TapOn("ToolBtn2"));
  Add(r, DragOnto("BlueBeltTool", "CircleIndication"));
  // Tray: take the cotton, dip it, rub the red marks away.
  Add(r, TapOn("ToolBtn1"));
  Add(r, DragOnto("Picker", "Cotton"));
  Add(r, DragOnto("Picker", "SpiritBottle"));
  for (int i = 1; i <= 3; ++i) Add(r, DragOnto("Picker", Nth("RedMark", i)));
  // Stitches, one tap each.
  Add(r, TapOn("ToolBtn3"));
  Add(r, DragOnto("Stitcher", "CircleIndication2"));
  for (int i = 0; i < 4; ++i) Add(r, TapOn("StitchingBtn"));
  // Ice on the skin scratches.
  Add(r, TapOn("ToolBtn4"));
  for (int i = 1; i <= 3; ++i) Add(r, DragOnto("IceCube", Nth("SkinScratch", i)));
  // Cream tube on the six circles, then rub each cream in.
  Add(r, TapOn("ToolBtn5"));
  for (int i = 1; i <= 6; ++i) Add(r, DragOnto("CreamTube", Nth("CreamCircle", i)));
  for (int i = 1; i <= 6; ++i) Add(r, RubOn(Nth("WhiteCream", i), 1.2));
  // Spray, bandage, and out through the completion cutscene.
  Add(r, TapOn("ToolBtn6"));
  Add(r, DragOnto("SprayBottle", "CircleIndication3"));
  Add(r, TapOn("ToolBtn7"));
  Add(r, DragOnto("BandageRoll", "ArmBandage1"));
  Add(r, TapOn("ContinueBtn2"));
  Add(r, WaitScene("LoadingScene"));
  return r;
}

}  // namespace game
