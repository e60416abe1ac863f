/*
 * Holds the language table and the lookups over it, which are linear searches that return null
 * when nothing matches. The pointers and references handed out point into constant static data, so
 * they stay valid for the whole run.
 */
#include "game/lang/Languages.h"

namespace game {

namespace {

// English has to stay the first row, because English() returns element 0. The row order is also
// the order of the pills in the picker.
constexpr Language kLanguages[] = {
    {1, "en", "English"},
    {2, "fr", "Français"},
    {3, "de", "Deutsch"},
    {4, "es", "Español"},
    {5, "pt_BR", "Português"},
    {6, "it", "Italiano"},
    {7, "nl", "Nederlands"},
    {8, "pl", "Polski"},
    {9, "tr", "Türkçe"},
    {10, "ru", "Русский"},
    {11, "uk", "Українська"},
};

// Where a locale names only the language (or another country), this is the
// one of ours that speaks it.
struct Alias {
  std::string_view language;
  const char* code;
};
constexpr Alias kAliases[] = {{"pt", "pt_BR"}, {"C", "en"}, {"POSIX", "en"}};

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language& English() { return kLanguages[0]; }

const Language* LanguageOfNumber(int number) {
  for (const Language& l : kLanguages)
    if (l.number == number) return &l;
  return nullptr;
}

const Language* LanguageOfCode(std::string_view code) {
  for (const Language& l : kLanguages)
    if (code == l.code) return &l;
  return nullptr;
}

const Language* LanguageOfLocale(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::string_view named = locale.substr(0, locale.find_first_of(".@"));
  // Nothing is left of a value such as ".UTF-8", which names no language.
  if (named.empty()) return nullptr;
  if (const Language* l = LanguageOfCode(named)) return l;
  // The full name was tried first so that "pt_BR" matches directly. "fr_CA.UTF-8" is cut to
  // "fr_CA" and then to "fr", while "pt_PT" is cut to "pt", which only the alias table resolves.
  const std::string_view language = named.substr(0, named.find('_'));
  if (const Language* l = LanguageOfCode(language)) return l;
  for (const Alias& a : kAliases)
    if (a.language == language) return LanguageOfCode(a.code);
  return nullptr;
}

std::string LanguageCodes() {
  std::string out;
  for (const Language& l : kLanguages) out += (out.empty() ? "" : ", ") + std::string(l.code);
  return out;
}

}  // namespace game
