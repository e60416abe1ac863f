#pragma once
// The languages the game speaks. Each one's number is what the settings store
// keeps under "Language" (0: no choice made, follow the system), so a number
// never changes meaning: new languages get new numbers at the end.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Language {
  int number;           // kept in the settings store; never reused
  const char* code;     // --lang CODE and the catalogue's file name (<code>.mo)
  const char* ownName;  // shown in the picker, in the language itself
};

inline constexpr const char* kLanguageKey = "Language";
inline constexpr int kNoLanguageChosen = 0;

std::span<const Language> Languages();
const Language& English();
const Language* LanguageOfNumber(int number);
const Language* LanguageOfCode(std::string_view code);
// "fr_FR.UTF-8", "pt_BR", "de", "C"... as found in the locale variables: the
// language the game has for it, or null ("C" and "POSIX" are English).
const Language* LanguageOfLocale(std::string_view locale);
// Every code, comma-separated, for error lines.
std::string LanguageCodes();

}  // namespace game
