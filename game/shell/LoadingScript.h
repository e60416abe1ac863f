#pragma once
// The loading screen between scenes: fills its bar in 5 s (with a medium
// banner while it fills) and then loads the scene named in `sceneName`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingScript : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "LoadingScript";
  const char* KindName() const override { return kKind; }

  // The scene hand-over name: written by the screen that is left.
  static inline std::string sceneName;

  eng::Ref<eng::Image> LoadingTop{"LoadingTop"};

  void Start() override;
  void Update() override;
};

// Leaving a screen: set the hand-over name and load the loading screen.
void GoThroughLoading(const std::string& target);

// The first one keeps its object alive across every scene load.
class GameManager : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "GameManager";
  const char* KindName() const override { return kKind; }
  static inline eng::Ref<GameManager> instance{"GameManager.instance"};
  void Awake() override;
};

}  // namespace game
