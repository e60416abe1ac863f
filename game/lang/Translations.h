#pragma once
// What the game draws, in the player's language. Drawn texts are written in
// English in the code, marked with N_ / NC_ so xgettext lists them in the
// template (po/little-surgeon.pot), and looked up here when a scene is built.
// Log lines, store keys and command-line messages are never translated.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/lang/Languages.h"
#include "game/lang/MoCatalogue.h"

namespace game {

// An English text as drawn, with the context that tells two uses apart.
struct Msg {
  const char* context = nullptr;
  const char* id = "";
  constexpr Msg(const char* text) : id(text) {}  // NOLINT: plain literals are messages too
  constexpr Msg(const char* ctx, const char* text) : context(ctx), id(text) {}
};
// Markers xgettext looks for (--keyword=N_ --keyword=NC_:1c,2).
constexpr Msg N_(const char* text) { return Msg(text); }
constexpr Msg NC_(const char* context, const char* text) { return Msg(context, text); }

// Every catalogue, read once at start so a change of language in play never
// touches the disk; the language in use; the lookups.
class Translations {
 public:
  // Reads DIR/<code>.mo of every language but English. Problems are kept and
  // reported only when that language is asked for.
  void LoadAll(const std::string& dir);
  // Switches to `lang`. A missing or damaged catalogue writes one error line
  // and shows English; returns the language now shown.
  const Language& Use(const Language& lang);
  const Language& current() const { return *current_; }

  std::string Text(const Msg& m) const;

 private:
  struct Loaded {
    std::optional<MoCatalogue> catalogue;
    std::string problem;  // why there is none
  };
  std::map<int, Loaded> byNumber_;
  const Language* current_ = &English();
  const MoCatalogue* catalogue_ = nullptr;
};

// The game's translations (set by Game; null in bare tests, which draw English).
Translations* CurrentTranslations();
void SetTranslations(Translations* t);

// The text of `m` in the language shown now ("%d" in it is replaced by `number`).
std::string Tr(const Msg& m);
std::string Tr(const Msg& m, int number);

}  // namespace game
