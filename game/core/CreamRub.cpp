/*
 * Rubs cream in and then clears it away. RubCreamIn is called for each step of rubbing and fades
 * one blob out while its white layer fades in; it returns true once the first `count` layers have
 * reached kRubbedIn. CreamsAbsorbed then fades the white layers out and hides the blobs.
 */
#include "game/core/CreamRub.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/LevelFrame.h"
#include "game/core/RubbingRelay.h"

namespace game {

bool RubCreamIn(LevelFrame& level, eng::SceneObject& hint, int index, int count) {
  if (!Sound().AuioSource->isPlaying()) PlayOnce(&SoundManager::CreamTapSound);
  hint.SetActive(false);
  eng::Log::Info("BBB");
  const float dt = static_cast<float>(eng::W().clock().deltaTime());
  // Alpha changes by the frame time: at 0.02 s a frame, fifty calls take a layer from 0 to 1.
  eng::Image& blob = level.AllCreamsObj[index]->Need<eng::Image>();
  blob.SetWhiteAlpha(blob.alpha() - dt);
  eng::SceneObject& layer = *level.AllWhiteCreamsObj[index];
  eng::Image& spread = layer.Need<eng::Image>();
  spread.SetWhiteAlpha(spread.alpha() + dt);
  if (spread.alpha() < kRubbedIn) return false;
  if (RubbingRelay* relay = layer.Get<RubbingRelay>()) eng::Destroy(*relay);
  for (int i = 0; i < count; ++i)
    if (level.AllWhiteCreamsObj[i]->Need<eng::Image>().alpha() < kRubbedIn) return false;
  return true;
}

void CreamsAbsorbed(LevelFrame& level, int nextTool) {
  if (!level.Taskparticle->isPlaying()) {
    level.Taskparticle->Play();
    PlayOnce(&SoundManager::TaskCompleteSound);
  }
  // The callbacks run when the two-second fades end, so they hold a Ref to the level.
  eng::Ref<LevelFrame> self(&level);
  for (long i = 0; i < level.AllWhiteCreamsObj.Count(); ++i)
    eng::Tween(*level.AllWhiteCreamsObj[i], eng::TweenKind::Fade, eng::Vec3(0, 0, 0), 2, eng::Ease::Linear, 0,
               [self, nextTool] { self->EnableNextButton(nextTool); });
  for (long i = 0; i < level.AllCreamsObj.Count(); ++i) level.AllCreamsObj[i]->SetActive(false);
}

}  // namespace game
