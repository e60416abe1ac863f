#include "game/core/Autoplay.h"

namespace game {

Route AppendixRoute() { return {}; }

}  // namespace game
