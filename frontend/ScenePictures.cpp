/*
 * Turns a world into a sorted list of picture needs, one per sprite id: the pixel size its largest
 * use takes, and flags for how it may be scaled. PicturesOf visits every object's components,
 * takes sizes from images, adds particle art through ParticleArt, then adds the sprites named
 * since an earlier serial.
 */
#include "frontend/ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "frontend/RenderMath.h"

namespace fe {

eng::Sprite ParticleArt(const eng::ParticleEffect& fx) {
  if (fx.sprite.IsSet()) return fx.sprite;
  static const eng::Sprite kByKind[4] = {eng::Sprite("star"), eng::Sprite("sparkle"), eng::Sprite("drop"),
                                         eng::Sprite("confetti")};
  // The mask keeps the index inside the four entries, so a kind numbered 5 would pick entry 1.
  return kByKind[static_cast<int>(fx.kind) & 3];
}

std::vector<PictureNeed> PicturesOf(const eng::World& world, const eng::Screen& screen, long namedSince) {
  std::unordered_map<int, PictureNeed> byId;
  auto need = [&byId](int id) -> PictureNeed& {
    auto [it, fresh] = byId.try_emplace(id);
    if (fresh) it->second.spriteId = id;
    return it->second;
  };
  const float canvasScale = static_cast<float>(CanvasViewport(screen)[2]) / eng::kCanvasWidth;
  world.ForEachObject([&](eng::SceneObject& obj) {
    for (eng::Component* c : obj.components()) {
      if (c->destroyed()) continue;
      if (auto* img = dynamic_cast<const eng::Image*>(c); img && img->sprite.IsSet()) {
        // An object that starts shrunk (to pop in) is planned at its full size.
        const float k = std::max(canvasScale, PixelScale(LocalToWindow(screen, obj.WorldMatrix())));
        PictureNeed& n = need(img->sprite.id());
        const int w = static_cast<int>(std::ceil(std::fabs(obj.size.x) * k));
        const int h = static_cast<int>(std::ceil(std::fabs(obj.size.y) * k));
        // Width and height grow separately: uses of 300x100 and 120x400 pixels merge into 300x400.
        // One image that does not preserve its aspect turns fit off for the whole picture.
        n.fit = n.fit && img->preserveAspect;
        n.w = std::max(n.w, w);
        n.h = std::max(n.h, h);
      } else if (auto* fx = dynamic_cast<const eng::ParticleEffect*>(c)) {
        need(ParticleArt(*fx).id()).canvasScaled = true;
      }
    }
  });
  for (int id : eng::Sprite::NamedSince(namedSince)) need(id).canvasScaled = true;
  std::vector<PictureNeed> out;
  out.reserve(byId.size());
  for (auto& [id, n] : byId) out.push_back(n);
  // The map's order is unspecified; sorting by id gives equal needs an equal list.
  std::sort(out.begin(), out.end(), [](const PictureNeed& a, const PictureNeed& b) { return a.spriteId < b.spriteId; });
  return out;
}

}  // namespace fe
