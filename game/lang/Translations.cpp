/*
 * Looks texts up in catalogues held in memory. Use points catalogue_ at a map entry, Text reads
 * through it, and both Tr overloads ask the installed Translations, or give the English id when
 * there is none. LoadAll has to run before Use, because it empties the map catalogue_ points into.
 */
#include "game/lang/Translations.h"

#include "engine/core/Log.h"

namespace game {

namespace {
Translations* gTranslations = nullptr;
}  // namespace

void Translations::LoadAll(const std::string& dir) {
  byNumber_.clear();
  for (const Language& lang : Languages()) {
    if (&lang == &English()) continue;
    Loaded& slot = byNumber_[lang.number];
    if (dir.empty()) {
      slot.problem = "no catalogue folder was found";
      continue;
    }
    const std::string path = dir + "/" + lang.code + ".mo";
    std::string error;
    slot.catalogue = MoCatalogue::Load(path, error);
    // The exact reason "cannot be read" is kept bare; another one, say "bad header", becomes "is
    // damaged (bad header)".
    if (!slot.catalogue) slot.problem = "catalogue " + path + " " + (error == "cannot be read" ? error : "is damaged (" + error + ")");
  }
}

const Language& Translations::Use(const Language& lang) {
  // English is set first, so either early return leaves language and catalogue in agreement.
  current_ = &English();
  catalogue_ = nullptr;
  if (&lang == &English()) return *current_;
  auto it = byNumber_.find(lang.number);
  if (it == byNumber_.end() || !it->second.catalogue) {
    const std::string why = it == byNumber_.end() ? "no catalogue was loaded" : it->second.problem;
    eng::Log::Error(std::string("language ") + lang.code + ": " + why + "; showing English");
    return *current_;
  }
  current_ = &lang;
  catalogue_ = &*it->second.catalogue;
  return *current_;
}

std::string Translations::Text(const Msg& m) const {
  if (catalogue_)
    if (const std::string* t = catalogue_->Find(m.context, m.id)) return *t;
  return m.id;
}

Translations* CurrentTranslations() { return gTranslations; }
void SetTranslations(Translations* t) { gTranslations = t; }

std::string Tr(const Msg& m) { return gTranslations ? gTranslations->Text(m) : std::string(m.id); }

std::string Tr(const Msg& m, int number) {
  std::string s = Tr(m);
  // Only the first "%d" is filled; a text without one comes back unchanged.
  if (size_t at = s.find("%d"); at != std::string::npos) s.replace(at, 2, std::to_string(number));
  return s;
}

}  // namespace game
