#include "engine/core/Log.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

void ArmWorkScript::ToolMethod(int) { eng::Log::Info("No Need"); }

}  // namespace game
