/*
 * Picks the starting language from sources tried in order of precedence, and turns the environment
 * into the locale list that the last of them uses. The lookup function is passed in, so the
 * environment is read only through it.
 */
#include "game/lang/LanguageChoice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

const Language& ChooseLanguage(const std::string& cliCode, int storedNumber, const std::vector<std::string>& system) {
  if (!cliCode.empty()) {
    // An unknown code ends the search with English, whereas an unknown stored number below falls
    // through to the system's locales.
    if (const Language* l = LanguageOfCode(cliCode)) return *l;
    eng::Log::Error("--lang " + cliCode + " is not a language of the game (" + LanguageCodes() + "); showing English");
    return English();
  }
  if (storedNumber != kNoLanguageChosen) {
    if (const Language* l = LanguageOfNumber(storedNumber)) return *l;
    eng::Log::Error(std::string("setting ") + kLanguageKey + " = " + std::to_string(storedNumber) +
                    " names no language; following the system's");
  }
  for (const std::string& locale : system)
    if (const Language* l = LanguageOfLocale(locale)) return *l;
  return English();
}

std::vector<std::string> SystemLocales(const std::function<const char*(const char*)>& getenv) {
  std::vector<std::string> out;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (!value || !*value) continue;
    std::string v = value;
    if (std::string(name) != "LANGUAGE") {
      out.push_back(v);
      continue;
    }
    for (size_t start = 0; start <= v.size();) {
      // A missing colon is clamped to the end of the string. "fr::de" gives "fr", then an empty
      // entry that is skipped, then "de", after which start is 7 and the loop ends.
      const size_t colon = std::min(v.find(':', start), v.size());
      if (colon > start) out.push_back(v.substr(start, colon - start));
      start = colon + 1;
    }
  }
  return out;
}

}  // namespace game
