#include "engine/core/Log.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

void HandWorkScript::ToolMethod(int) { eng::Log::Info("No Need"); }

}  // namespace game
