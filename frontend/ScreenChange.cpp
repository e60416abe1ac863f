#include "frontend/ScreenChange.h"

#include <cmath>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/RenderMath.h"

namespace fe {

namespace {

// Window pixels and colour steps of the coarse fingerprint: a change it does
// not see is a slow one.
constexpr float kCoarsePixels = 4, kCoarseSteps = 16;

// The fine and the coarse fingerprint, made in one pass.
struct Hash {
  uint64_t h = 1469598103934665603ull, coarse = 1469598103934665603ull;
  static void Into(uint64_t& to, uint64_t v) {
    to ^= v;
    to *= 1099511628211ull;
  }
  void Mix(uint64_t v) {
    Into(h, v);
    Into(coarse, v);
  }
  void Pixel(float v) {
    Into(h, static_cast<uint64_t>(std::lround(v)));
    Into(coarse, static_cast<uint64_t>(std::lround(v / kCoarsePixels)));
  }
  void Byte(float v) {
    Into(h, static_cast<uint64_t>(std::lround(v * 255)));
    Into(coarse, static_cast<uint64_t>(std::lround(v * kCoarseSteps)));
  }
  void Colour(const eng::Color& c) {
    Byte(c.r);
    Byte(c.g);
    Byte(c.b);
    Byte(c.a);
  }
};

void Corners(Hash& hash, const eng::Screen& screen, const eng::SceneObject& obj) {
  const eng::Affine m = LocalToWindow(screen, obj.WorldMatrix());
  for (const eng::Vec2& p : QuadCorners(m, RectOf(obj.size, obj.pivot))) {
    hash.Pixel(p.x);
    hash.Pixel(p.y);
  }
}

}  // namespace

bool ScreenChange::NeedsDraw(const eng::World& world, const eng::Screen& screen, double realTime) {
  const Print now = Fingerprint(world, screen);
  // Under a finger every change is drawn at once; left alone, the screen moves at a calmer rate.
  const bool touched = realTime - inputAt_ < kTouchedFor;
  const double period = now.coarse == last_.coarse ? (touched ? kSlowPeriod : kIdleSlowPeriod)
                                                   : (touched ? 0 : kIdlePeriod);
  if (!forced_ && (now.fine == last_.fine || realTime - drawnAt_ < period)) return false;
  forced_ = false;
  last_ = now;
  drawnAt_ = realTime;
  return true;
}

ScreenChange::Print ScreenChange::Fingerprint(const eng::World& world, const eng::Screen& screen) {
  Hash hash;
  hash.Mix(static_cast<uint64_t>(screen.width) << 32 | static_cast<uint32_t>(screen.height));
  hash.Mix(static_cast<uint64_t>(world.sceneId()));
  eng::BuildDrawList(world, items_);
  for (const eng::DrawItem& item : items_) {
    if (item.groupAlpha <= 0) continue;
    const eng::SceneObject& obj = *item.object;
    hash.Mix(reinterpret_cast<uintptr_t>(&obj));
    hash.Byte(item.groupAlpha);
    if (item.clipped)
      for (float c : item.clip) hash.Pixel(c);
    for (eng::Component* c : obj.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* img = dynamic_cast<const eng::Image*>(c)) {
        hash.Mix(static_cast<uint64_t>(img->sprite.id()));
        hash.Colour(img->color);
        hash.Mix(static_cast<uint64_t>(img->fillMethod) << 8 | static_cast<uint64_t>(img->fillOrigin));
        hash.Byte(img->fillAmount());
        if (const auto* button = obj.Get<eng::Button>()) hash.Mix(button->Clickable() ? 1 : 2);
        Corners(hash, screen, obj);
      } else if (auto* text = dynamic_cast<const eng::Text*>(c)) {
        for (char16_t ch : text->text) hash.Mix(ch);
        hash.Pixel(text->fontSize * 16);
        hash.Colour(text->color);
        hash.Mix(static_cast<uint64_t>(text->align) << 1 | (text->outline ? 1 : 0));
        Corners(hash, screen, obj);
      } else if (auto* fx = dynamic_cast<const eng::ParticleEffect*>(c); fx && fx->alive() > 0) {
        // Live particles move every frame.
        return {last_.fine + 1, last_.coarse + 1};
      }
    }
  }
  return {hash.h, hash.coarse};
}

}  // namespace fe
