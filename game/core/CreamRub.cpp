#include "game/core/CreamRub.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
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

}  // namespace game
