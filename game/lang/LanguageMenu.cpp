/*
 * Opens and closes the picker and applies the chosen language. The highlight is worked out afresh
 * from the current translations whenever it may have changed, so no selection is stored here.
 */
#include "game/lang/LanguageMenu.h"

#include "engine/scene/World.h"
#include "game/audio/SoundManager.h"
#include "game/lang/Translations.h"
#include "game/lang/Wording.h"

namespace game {

namespace {
constexpr eng::Color kCurrent{1.0f, 0.831f, 0.361f, 1};  // sun
constexpr eng::Color kOther{1, 1, 1, 1};
}  // namespace

void LanguageMenu::Start() { MarkCurrent(); }

void LanguageMenu::GlobeON() {
  PlayOnce(&SoundManager::buttonClick);
  MarkCurrent();
  Picker->SetActive(true);
}

void LanguageMenu::GlobeOFF() {
  PlayOnce(&SoundManager::buttonClick);
  Picker->SetActive(false);
}

void LanguageMenu::Choose(int number) {
  PlayOnce(&SoundManager::buttonClick);
  const Language* lang = LanguageOfNumber(number);
  Translations* translations = CurrentTranslations();
  // An unknown number, or no translations object, leaves the setting and texts alone; the picker
  // still closes.
  if (lang && translations) {
    eng::W().store().SetInt(kLanguageKey, lang->number);
    // The new language must be in use before the texts are redrawn, or they would be drawn in the
    // old one.
    translations->Use(*lang);
    Retranslate(eng::W());
  }
  MarkCurrent();
  Picker->SetActive(false);
}

void LanguageMenu::MarkCurrent() {
  const Translations* translations = CurrentTranslations();
  const Language& shown = translations ? translations->current() : English();
  const auto languages = Languages();
  // Pills are matched to languages by position; the double bound covers lists of different length.
  for (size_t i = 0; i < Choices.size() && i < languages.size(); ++i)
    Choices.at(i)->color = languages[i].number == shown.number ? kCurrent : kOther;
}

}  // namespace game
