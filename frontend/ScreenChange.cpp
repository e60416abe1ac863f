/*
 * Decides whether a frame must be drawn by hashing what it would show and comparing that with the
 * last accepted frame. Each NeedsDraw call has Fingerprint rebuild items_, with one hash and one
 * window box per visible object; FindDirtyArea then compares them slot by slot with drawnItems_ to
 * find the changed area. last_ and drawnItems_ form one baseline and move together, only when a
 * change is accepted, so a change held back stays pending.
 */
#include "frontend/ScreenChange.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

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
  // Rounding hides movement below a step: going from 10.2 to 10.6 turns the fine value from 10 to
  // 11, while the coarse one stays 3.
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

// Window pixels around a picture's box that its drawing may touch (filtering, rounding).
constexpr int kBoxMargin = 2;

void Corners(Hash& hash, const eng::Screen& screen, const eng::SceneObject& obj, std::array<int, 4>& box) {
  const eng::Affine m = LocalToWindow(screen, obj.WorldMatrix());
  for (const eng::Vec2& p : QuadCorners(m, RectOf(obj.size, obj.pivot))) {
    hash.Pixel(p.x);
    hash.Pixel(p.y);
    box[0] = std::min(box[0], static_cast<int>(std::floor(p.x)) - kBoxMargin);
    box[1] = std::min(box[1], static_cast<int>(std::floor(p.y)) - kBoxMargin);
    box[2] = std::max(box[2], static_cast<int>(std::ceil(p.x)) + kBoxMargin);
    box[3] = std::max(box[3], static_cast<int>(std::ceil(p.y)) + kBoxMargin);
  }
}

// Adds the part of `box` inside `view` (x, y, w, h) to `to`; what moves off screen changes nothing.
void Grow(std::array<int, 4>& to, const std::array<int, 4>& box, const std::array<int, 4>& view) {
  const int x0 = std::max(box[0], view[0]), y0 = std::max(box[1], view[1]);
  const int x1 = std::min(box[2], view[0] + view[2]), y1 = std::min(box[3], view[1] + view[3]);
  // Skips an empty intersection, which also covers a box still at its starting extremes (minimum
  // above maximum).
  if (x0 >= x1 || y0 >= y1) return;
  to = {std::min(to[0], x0), std::min(to[1], y0), std::max(to[2], x1), std::max(to[3], y1)};
}

}  // namespace

bool ScreenChange::NeedsDraw(const eng::World& world, const eng::Screen& screen, double realTime) {
  const Print now = Fingerprint(world, screen);
  // Under a finger every change is drawn at once; left alone, the screen moves at a calmer rate.
  const bool touched = realTime - inputAt_ < kTouchedFor;
  const double period = now.coarse == last_.coarse ? (touched ? kSlowPeriod : kIdleSlowPeriod)
                                                   : (touched ? 0 : kIdlePeriod);
  // Left alone, a change 0.05 s after the last draw waits, as both idle periods are longer; a
  // forced frame skips the wait and the comparison.
  if (!forced_ && (now.fine == last_.fine || realTime - drawnAt_ < period)) return false;
  FindDirtyArea(now, CanvasViewport(screen));
  // dirty_ still at its extremes means nothing inside the view changed. The baseline then moves on
  // without a draw, and drawnAt_ stays, so the next visible change is not delayed by it.
  const bool offScreenOnly = !whole_ && dirty_[0] >= dirty_[2];
  forced_ = false;
  last_ = now;
  drawnItems_.swap(items_);
  if (offScreenOnly) return false;
  drawnAt_ = realTime;
  return true;
}

void ScreenChange::FindDirtyArea(const Print& now, const std::array<int, 4>& view) {
  // last_.whole asks for one more full redraw after particles end, to wipe them from wherever they
  // were; their frames also leave items_ incomplete, so slots could not be compared.
  whole_ = forced_ || now.whole || last_.whole || items_.size() != drawnItems_.size();
  dirty_ = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (size_t i = 0; i < items_.size() && !whole_; ++i) {
    const ItemPrint& was = drawnItems_[i];
    const ItemPrint& is = items_[i];
    if (was.object != is.object || ((was.text || is.text) && was.hash != is.hash)) whole_ = true;
    if (was.hash == is.hash) continue;
    // Both boxes are needed: the old one to erase the object, the new one to show it.
    Grow(dirty_, was.box, view);
    Grow(dirty_, is.box, view);
  }
}

// Live particles end the pass early with last_ plus one, which is sure to differ from the
// baseline.
ScreenChange::Print ScreenChange::Fingerprint(const eng::World& world, const eng::Screen& screen) {
  Hash hash;
  hash.Mix(static_cast<uint64_t>(screen.width) << 32 | static_cast<uint32_t>(screen.height));
  hash.Mix(static_cast<uint64_t>(world.sceneId()));
  eng::BuildDrawList(world, drawList_);
  items_.clear();
  for (const eng::DrawItem& item : drawList_) {
    // An object faded to nothing leaves the list, so the count differs and the whole screen is
    // redrawn.
    if (item.groupAlpha <= 0) continue;
    const eng::SceneObject& obj = *item.object;
    Hash own;
    ItemPrint print{&obj, 0, {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, false};
    own.Byte(item.groupAlpha);
    if (item.clipped)
      for (float c : item.clip) own.Pixel(c);
    for (eng::Component* c : obj.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* img = dynamic_cast<const eng::Image*>(c)) {
        own.Mix(static_cast<uint64_t>(img->sprite.id()));
        own.Colour(img->color);
        own.Mix(static_cast<uint64_t>(img->fillMethod) << 8 | static_cast<uint64_t>(img->fillOrigin));
        own.Byte(img->fillAmount());
        if (const auto* button = obj.Get<eng::Button>()) own.Mix(button->Clickable() ? 1 : 2);
        Corners(own, screen, obj, print.box);
      } else if (auto* text = dynamic_cast<const eng::Text*>(c)) {
        // A text may reach past its rect: a changed text redraws the whole screen.
        print.text = true;
        for (char16_t ch : text->text) own.Mix(ch);
        // Counts sizes in sixteenths: 20 gives 320 and 20.1 gives 322, though both round to 20.
        own.Pixel(text->fontSize * 16);
        own.Colour(text->color);
        own.Mix(static_cast<uint64_t>(text->align) << 1 | (text->outline ? 1 : 0));
        Corners(own, screen, obj, print.box);
      } else if (auto* fx = dynamic_cast<const eng::ParticleEffect*>(c); fx && fx->alive() > 0) {
        // Live particles move every frame, anywhere.
        return {last_.fine + 1, last_.coarse + 1, true};
      }
    }
    print.hash = own.h;
    // The address ties the hash to the object and its place in the drawing order.
    hash.Mix(reinterpret_cast<uintptr_t>(&obj));
    hash.Mix(own.h);
    Hash::Into(hash.coarse, own.coarse);
    items_.push_back(print);
  }
  return {hash.h, hash.coarse, false};
}

}  // namespace fe
