#pragma once
// The game in a browser page (emscripten): the same world, game, renderer and
// mixer as the desktop window, with the browser driving the frame loop and
// the page (frontend/web/site) providing the canvas, storage and sound unlock.
#include <string>
#include <vector>

#include "frontend/Run.h"

namespace eng { class World; }

namespace fe::web {

// The page's URL query ("?scene=...", "" when none).
std::string PageQuery();

// navigator.languages, most wanted first, as locale names ("pt_BR"): the game's
// system locales in a page.
std::vector<std::string> BrowserLocales();

// The folder the page mounted the browser's persistent storage on; empty, with
// the reason in `problem`, when the page could not (settings then stay in memory).
std::string StorageDir(std::string& problem);

// Hands the frame loop to the browser; does not return (the stack, and with it
// the world and what `run` refers to, stays alive while the page runs).
[[noreturn]] void RunBrowser(eng::World& world, const Run& run);

}  // namespace fe::web
