#pragma once
// Which pictures a scene can show, read off the world right after the scene
// loaded: every image of every object (inactive ones too: a tool arriving is
// only switched on), every particle effect's art, and every picture the
// scene's build named (the sprites controllers keep in fields to swap in).
#include <vector>

#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "frontend/TextureBank.h"

namespace eng {
class World;
class ParticleEffect;
}  // namespace eng

namespace fe {

// The art a particle effect draws: its own sprite, else its kind's.
eng::Sprite ParticleArt(const eng::ParticleEffect& fx);

// Needs are merged per picture; `namedSince` is the eng::Sprite::NameSerial()
// of the previous look (0 at the first).
std::vector<PictureNeed> PicturesOf(const eng::World& world, const eng::Screen& screen, long namedSince);

}  // namespace fe
