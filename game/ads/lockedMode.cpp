#include "game/ads/lockedMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/Handler.h"
#include "game/audio/SoundManager.h"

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

// A locked card answers a tap: the lock wobbles, with a click, before the offer comes up.
class LockWobble : public eng::Behaviour {
 public:
  const char* KindName() const override { return "LockWobble"; }
  void Play() {
    left_ = kSeconds;
    if (SoundManager::instance.get()) PlayOnce(&SoundManager::buttonClick);
  }
  void Update() override {
    if (left_ <= 0) return;
    left_ -= static_cast<float>(eng::W().clock().realDeltaTime());
    const float fade = std::max(left_, 0.0f) / kSeconds;
    owner().localEuler.z = 9 * fade * std::sin(left_ * 45);
  }

 private:
  static constexpr float kSeconds = 0.4f;
  float left_ = 0;
};

// Pictures on the page that stand out of it (the play badge under a card) are
// covered too, so every part of a locked card leads to the offer.
void CoverPageExtras(eng::World& world, eng::SceneObject& page, eng::SceneObject& lock) {
  for (eng::Handle h : page.children()) {
    eng::SceneObject* part = world.Resolve(h);
    auto* img = part ? part->Get<eng::Image>() : nullptr;
    if (!part || part == &lock || !img || !img->raycastTarget) continue;
    eng::SceneObject& cover = world.Create(std::string(kModeLockName) + "Over" + part->name, &lock);
    cover.SetAnchoredPosition(part->anchoredPosition());
    cover.size = part->size;
    world.Add<eng::Image>(cover).color = {1, 1, 1, 0};
  }
}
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
  eng::Ref<LockWobble> wobble(&world.Add<LockWobble>(lock));
  press.onClick = [self, wobble] {
    self->watchVideo();
    wobble->Play();
  };
  CoverPageExtras(world, page, lock);
  lock.SetActive(true);
  return &lock;
}

}  // namespace game
