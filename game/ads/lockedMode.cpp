#include "game/ads/lockedMode.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/Handler.h"

namespace game {

namespace {
// The lock fades in and out with the card it covers, as the carousel pages.
class FadeWithCard : public eng::Behaviour {
 public:
  const char* KindName() const override { return "FadeWithCard"; }
  eng::Ref<eng::Image> card{"card"};
  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow() { owner().Need<eng::Image>().color.a = card->color.a; }
};
}  // namespace

void lockedMode::OnEnable() {
  if (eng::W().store().GetInt(Key()) != kUnlocked) {
    parentBtn->SetEnabled(false);
    return;
  }
  parentBtn->interactable = true;
  owner().SetActive(false);
}

void lockedMode::OnDisable() { parentBtn->interactable = true; }

void lockedMode::watchVideo() {
  Handler* ads = Handler::Find();
  if (!ads) return;
  eng::Ref<lockedMode> self(this);
  // The lock may be gone (the player left the screen while the video played):
  // the reward is earned all the same, so its key is written without it.
  ads->ShowRewardedAdsBoth([self, key = Key()] {
    if (lockedMode* lock = self.get()) lock->unlockMode();
    else eng::W().store().SetInt(key, kUnlocked);
  });
}

void lockedMode::unlockMode() {
  eng::W().store().SetInt(Key(), kUnlocked);
  parentBtn->SetEnabled(true);
  parentBtn->interactable = true;
  owner().SetActive(false);
}

eng::SceneObject* AddModeLock(eng::World& world, eng::SceneObject& page, eng::SceneObject& button,
                              const char* name, int id) {
  if (!AdsOn()) return nullptr;
  auto* guarded = button.Get<eng::Button>();
  if (!guarded) {
    eng::Log::Error(std::string("mode lock: ") + button.name + " has no button to guard; no lock placed");
    return nullptr;
  }
  eng::SceneObject& lock = world.Create(kModeLockName, &page);
  // Wired while off, so that its first switch-on already knows its button.
  lock.SetActive(false);
  lock.size = page.size;
  auto& picture = world.Add<eng::Image>(lock);
  picture.sprite = eng::Sprite("lock_overlay");
  if (auto* card = page.Get<eng::Image>()) world.Add<FadeWithCard>(lock).card = card;
  auto& mode = world.Add<lockedMode>(lock);
  mode.parentBtn = guarded;
  mode.Name = name;
  mode.ID = id;
  auto& press = world.Add<eng::Button>(lock);
  press.handlerName = "watchVideo";
  eng::Ref<lockedMode> self(&mode);
  press.onClick = [self] { self->watchVideo(); };
  lock.SetActive(true);
  return &lock;
}

}  // namespace game
