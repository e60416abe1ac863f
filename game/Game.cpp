/*
 * Builds the game's parts in dependency order and publishes the clips and translations through
 * global pointers, which the destructor takes back. Scenes and ads are set up once both are in
 * place, and the autoplay bot comes last, only when a route was given. Its exit code becomes the
 * game's.
 */
#include "game/Game.h"

#include "engine/scene/World.h"
#include "game/Operations.h"
#include "game/Scenes.h"
#include "game/ads/AdsSetup.h"
#include "game/audio/ClipLibrary.h"
#include "game/bot/Autoplay.h"
#include "game/lang/LanguageChoice.h"
#include "game/lang/Translations.h"

namespace game {

// An operation's route starts in its own scene, the full route at the splash; an unknown name
// gives an empty string.
std::string FirstSceneOfRoute(const std::string& route) {
  if (const Operation* op = FindOperation(route)) return op->scene;
  if (route == kFullRouteName) return kFirstScene;
  return "";
}

Game::Game(eng::World& world, GameConfig config)
    : world_(world),
      config_(std::move(config)),
      clips_(std::make_unique<ClipLibrary>()),
      translations_(std::make_unique<Translations>()) {
  SetClips(clips_.get());
  // The language comes first: the ads built below carry texts too.
  translations_->LoadAll(config_.localeDir);
  translations_->Use(ChooseLanguage(config_.lang, world_.store().GetInt(kLanguageKey), config_.systemLocales));
  SetTranslations(translations_.get());
  RegisterScenes(world_, config_);
  InstallAds(world_, config_.adsDemo);
  if (!config_.autoplay.empty()) autoplay_ = std::make_unique<Autoplay>(world_, config_.autoplay);
}

Game::~Game() {
  // Clears a global only while it still points at this game's object, so a later owner's stays.
  if (Clips() == clips_.get()) SetClips(nullptr);
  if (CurrentTranslations() == translations_.get()) SetTranslations(nullptr);
}

std::vector<eng::AudioClip*> Game::AllClips() { return clips_->All(); }

int Game::ExitCode() const { return autoplay_ ? autoplay_->ExitCode() : -1; }

}  // namespace game
