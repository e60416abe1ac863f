// The cream tube becomes draggable between circles; rubbing spreads each cream
// until all six are rubbed in.
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/CreamRub.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {
constexpr int kCreams = 6;
}  // namespace

void HandWorkScript::Cream_Tool_ApplyingDrag() { MakeDraggable(*DragTool[5], *this, DragToolNumber::First); }

void HandWorkScript::Cream_Filled_Method(int index) {
  if (!RubCreamIn(*this, *HandIndication3, index, kCreams)) return;
  eng::Log::Info("Done");
  Liquid_Applied_Done();
}

void HandWorkScript::Liquid_Applied_Done() {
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
