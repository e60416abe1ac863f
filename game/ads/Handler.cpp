/*
 * Searches the current world anew on each call, caching nothing.
 */
#include "game/ads/Handler.h"

#include "engine/scene/World.h"

namespace game {

Handler* Handler::Find() { return eng::W().FindObjectOfType<Handler>(); }

}  // namespace game
