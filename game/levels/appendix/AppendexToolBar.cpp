#include "engine/core/Log.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

void AppendexWorkScript::ToolMethod(int) { eng::Log::Info("No Need"); }

}  // namespace game
