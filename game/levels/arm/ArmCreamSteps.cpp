// The cream tube becomes draggable again after each cream; rubbing the six
// creams in, then fading them out, opens the bandages.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/CreamRub.h"
#include "game/core/RubbingRelay.h"
#include "game/levels/arm/ArmWorkScript.h"

namespace game {

namespace {

constexpr int kCreams = 6;

}  // namespace

void ArmWorkScript::Cream_Tool_ApplyingDrag() { ArmDragSetUp(5); }

void ArmWorkScript::Cream_Filled_Method(int index) {
  if (!RubCreamIn(*this, *HandIndication3, index, kCreams)) return;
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
