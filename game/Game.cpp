#include "game/Game.h"

#include "engine/scene/World.h"
#include "game/Scenes.h"
#include "game/ads/AdsSetup.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/Autoplay.h"

namespace game {

std::string FirstSceneOfRoute(const std::string& route) {
  if (route == "hand") return "HandScene";
  if (route == "arm") return "ArmScene";
  if (route == "appendix") return "AppendexScene";
  if (route == "all") return kFirstScene;
  return "";
}

Game::Game(eng::World& world, GameConfig config)
    : world_(world), config_(std::move(config)), clips_(std::make_unique<ClipLibrary>()) {
  SetClips(clips_.get());
  RegisterScenes(world_, config_);
  InstallAds(world_, config_.adsDemo);
  if (!config_.autoplay.empty()) autoplay_ = std::make_unique<Autoplay>(world_, config_.autoplay);
}

Game::~Game() {
  if (Clips() == clips_.get()) SetClips(nullptr);
}

std::vector<eng::AudioClip*> Game::AllClips() { return clips_->All(); }

int Game::ExitCode() const { return autoplay_ ? autoplay_->ExitCode() : -1; }

}  // namespace game
