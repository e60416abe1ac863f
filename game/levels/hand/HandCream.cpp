// The cream tube becomes draggable between circles; rubbing spreads each cream
// until all six are rubbed in.
#include "engine/core/Log.h"
#include "game/core/CreamRub.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {
constexpr int kCreams = 6;
}  // namespace

void HandWorkScript::Cream_Tool_ApplyingDrag() { MakeDraggable(*DragTool[5], *this, DragToolNumber::First); }

void HandWorkScript::Cream_Filled_Method(int index) {
  if (!RubCreamIn(*this, *HandIndication3, index, kCreams)) return;
  eng::Log::Info("Done");
  Liquid_Applied_Done();
}

void HandWorkScript::Liquid_Applied_Done() { CreamsAbsorbed(*this, 6); }

}  // namespace game
