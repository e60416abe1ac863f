#pragma once
// A lock over a mode's button: while the mode is locked the button does not
// respond and the lock overlay shows; pressing the overlay plays a rewarded
// video, and its reward unlocks the mode for good (the key Name+ID holds 5).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

class lockedMode : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "lockedMode";
  const char* KindName() const override { return kKind; }
  static constexpr int kUnlocked = 5;

  eng::Ref<eng::Button> parentBtn{"parentBtn"};
  int ID = 0;
  std::string Name;

  void OnEnable() override;
  void OnDisable() override;
  void watchVideo();
  void unlockMode();
  // The persisted key: Name followed by the decimal ID ("Mode2").
  std::string Key() const { return Name + std::to_string(ID); }
};

// The name of the lock overlay object over the appendix page.
inline constexpr const char* kModeLockName = "ModeLock";

// Puts a lock overlay (lock_overlay art, the page's size, fading with the
// page's picture) over `page`, guarding the Button on `button`, with the mode's
// Name and ID. Call it after the page's Button and pictures are made, so the
// overlay draws on top. With ads off it places nothing and returns null.
eng::SceneObject* AddModeLock(eng::World& world, eng::SceneObject& page, eng::SceneObject& button,
                              const char* name = "Mode", int id = 2);

}  // namespace game
