#include "game/core/Autoplay.h"

namespace game {

Route FullRoute() { return {}; }

}  // namespace game
