// The cream tube becomes draggable again after each cream; rubbing the six
// creams in, then fading them out, opens the bandages.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/RubbingRelay.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {

constexpr float kRubbedIn = 0.9f;
constexpr int kCreams = 6;

float AlphaOf(eng::SceneObject& obj) { return obj.Need<eng::Image>().alpha(); }

}  // namespace

void ArmWorkScript::Cream_Tool_ApplyingDrag() { ArmDragSetUp(5); }

void ArmWorkScript::Cream_Filled_Method(int index) {
  if (!Sound().AuioSource->isPlaying()) PlayOnce(&SoundManager::CreamTapSound);
  HandIndication3->SetActive(false);
  eng::Log::Info("BBB");
  const float dt = static_cast<float>(eng::W().clock().deltaTime());
  eng::Image& blob = AllCreamsObj[index]->Need<eng::Image>();
  blob.SetWhiteAlpha(blob.alpha() - dt);
  eng::SceneObject& layer = *AllWhiteCreamsObj[index];
  eng::Image& white = layer.Need<eng::Image>();
  white.SetWhiteAlpha(white.alpha() + dt);
  if (white.alpha() < kRubbedIn) return;
  // This cream has had enough: it takes no more rubbing.
  if (RubbingRelay* relay = layer.Get<RubbingRelay>()) eng::Destroy(*relay);
  for (int i = 0; i < kCreams; ++i)
    if (AlphaOf(*AllWhiteCreamsObj[i]) < kRubbedIn) return;
  eng::Log::Info("Done");
  Liquid_Applied_Done();
}

void ArmWorkScript::Liquid_Applied_Done() {
  if (!Taskparticle->isPlaying()) {
    Taskparticle->Play();
    PlayOnce(&SoundManager::TaskCompleteSound);
  }
  for (long i = 0; i < AllWhiteCreamsObj.Count(); ++i)
    eng::Tween(*AllWhiteCreamsObj[i], eng::TweenKind::Fade, eng::Vec3(0, 0, 0), 2, eng::Ease::Linear, 0,
               [this] { EnableNextButton(6); });
  for (long i = 0; i < AllCreamsObj.Count(); ++i) AllCreamsObj[i]->SetActive(false);
}

}  // namespace game
