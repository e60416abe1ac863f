// The cream tube becomes draggable again after each cream; rubbing the six
// creams in, then fading them out, opens the bandages.
#include "engine/core/Log.h"
#include "game/core/CreamRub.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {

constexpr int kCreams = 6;

}  // namespace

void ArmWorkScript::Cream_Tool_ApplyingDrag() { ArmDragSetUp(5); }

void ArmWorkScript::Cream_Filled_Method(int index) {
  if (!RubCreamIn(*this, *HandIndication3, index, kCreams)) return;
  eng::Log::Info("Done");
  Liquid_Applied_Done();
}

void ArmWorkScript::Liquid_Applied_Done() { CreamsAbsorbed(*this, 6); }

}  // namespace game
