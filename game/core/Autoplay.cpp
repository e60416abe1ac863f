/*
 * Plays no route: the constructor logs the route's name as an error and ExitCode returns 1.
 */
#include "game/core/Autoplay.h"

#include "engine/core/Log.h"

namespace game {

Autoplay::Autoplay(eng::World& world, std::string route) : world_(world), route_(std::move(route)) {
  eng::Log::Error("autoplay route " + route_ + " cannot be played yet");
}

int Autoplay::ExitCode() const { return 1; }

}  // namespace game

game::Autoplay::~Autoplay() = default;
