#pragma once
// The desktop window: runs the game in an SDL2 window with real sound until
// the player closes it (or --quit-after / the autoplay route ends it).
struct Options;
namespace eng { class World; }
namespace game { class Game; }

namespace fe {

// Returns the process exit code. A missing display is one clear line
// (suggesting --headless) and exit code 1; a missing audio device runs silent.
int RunWindow(eng::World& world, game::Game& game, const Options& options);

}  // namespace fe
