#pragma once
// The game as a whole: makes the sound clips, registers every scene with its
// build index, and carries the autoplay bot when a route is asked for.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
struct AudioClip;
}  // namespace eng

namespace game {

class ClipLibrary;
class Autoplay;
class Translations;

// The splash: build index 0.
inline constexpr const char* kFirstScene = "SplashScene";

struct GameConfig {
  bool adsDemo = true;      // --ads demo (default) or off
  std::string autoplay;     // "", hand, arm, appendix, all
  bool headless = false;
  std::string lang;                        // --lang CODE ("" when not given)
  std::string localeDir;                   // where <code>.mo catalogues are ("" none found)
  std::vector<std::string> systemLocales;  // the system's locale names, in the order they count
};

// The scene an autoplay route starts in.
std::string FirstSceneOfRoute(const std::string& route);

class Game {
 public:
  Game(eng::World& world, GameConfig config);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const GameConfig& config() const { return config_; }
  ClipLibrary& clips() { return *clips_; }
  Translations& translations() { return *translations_; }
  // Every clip, for a real audio backend to load.
  std::vector<eng::AudioClip*> AllClips();
  // -1 while the game runs; the process exit code once an autoplay route has ended.
  int ExitCode() const;

 private:
  eng::World& world_;
  GameConfig config_;
  std::unique_ptr<ClipLibrary> clips_;
  std::unique_ptr<Translations> translations_;
  std::unique_ptr<Autoplay> autoplay_;
};

}  // namespace game
