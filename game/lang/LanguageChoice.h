#pragma once
// Which language the game starts in: --lang CODE, else the player's choice in
// the settings store, else the first of the system's locale variables the
// game has (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the browser's languages on
// the web), else English.
#include <functional>
#include <string>
#include <vector>

#include "game/lang/Languages.h"

namespace game {

// Unknown codes and stored numbers write one error line each.
const Language& ChooseLanguage(const std::string& cliCode, int storedNumber, const std::vector<std::string>& system);

// The locale variables' values in the order they count; LANGUAGE holds a
// colon-separated list, each entry counted in turn. Unset and empty ones are left out.
std::vector<std::string> SystemLocales(const std::function<const char*(const char*)>& getenv);

}  // namespace game
