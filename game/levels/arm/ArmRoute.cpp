#include "game/core/Autoplay.h"

namespace game {

Route ArmRoute() { return {}; }

}  // namespace game
