/*
 * Draws a world with SDL: images, fills, texts and particles, in the order of the draw list. Draw
 * readies the scene's pictures, sets up the canvas mapping and the clip, then passes the enabled
 * components of visible objects to DrawImage, DrawText or DrawParticles. Images and texts go
 * through DrawBox, which picks a plain copy or triangles, except for partial radial fills, which
 * become a fan. screen_, canvasToWindow_, frame_ and clip_ are set by Draw and read by the
 * helpers, so those work only within it. pixelExact_ turns on whole-pixel placement and partial
 * redraws for the software renderer.
 */
#include "frontend/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ScenePictures.h"

namespace fe {

namespace {

// Clamping comes first, so a brightened colour saturates instead of wrapping around. 0.5 gives
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(eng::Clamp(v, 0, 1) * 255)); }

SDL_Color ToSdl(const eng::Color& c, float brightness, float alpha) {
  return {Byte(c.r * brightness), Byte(c.g * brightness), Byte(c.b * brightness), Byte(c.a * alpha)};
}

SDL_Vertex Vertex(eng::Vec2 p, SDL_Color c, float u, float v) { return {{p.x, p.y}, c, {u, v}}; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::string artDir, std::string fontPath)
    : target_(target), pictures_(target, std::move(artDir)), texts_(target, std::move(fontPath)) {
  SDL_RendererInfo info;
  // If the renderer cannot be queried this stays false, and the exact-position path with full
  // redraws is used.
  pixelExact_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Room for four corners and six indices per particle at the effect's limit, so the buffers need
  // not grow while drawing.
  vertices_.reserve(4 * eng::ParticleEffect::kMaxParticles);
  indices_.reserve(6 * eng::ParticleEffect::kMaxParticles);
  items_.reserve(512);
}

void Renderer::PlanPictures(const eng::World& world, const eng::Screen& screen) {
  // A plan holds for one scene at one window size; a change of either makes a new one.
  if (world.sceneId() == plannedScene_ && screen.width == plannedScreen_.width && screen.height == plannedScreen_.height)
    return;
  plannedScene_ = world.sceneId();
  plannedScreen_ = screen;
  // Read before PicturesOf runs, which still gets the previous plan's value; namedSerial_ takes
  // this one afterwards.
  const long named = eng::Sprite::NameSerial();
  pictures_.BeginPlan(PicturesOf(world, screen, namedSerial_),
                      static_cast<float>(CanvasViewport(screen)[2]) / eng::kCanvasWidth);
  namedSerial_ = named;
}

bool Renderer::PicturesReady(const eng::World& world, const eng::Screen& screen, double budgetSeconds) {
  PlanPictures(world, screen);
  return pictures_.FinishPlan(budgetSeconds);
}

void Renderer::Draw(const eng::World& world, const eng::Screen& screen, const std::array<int, 4>* area) {
  // The answer is not needed here: drawing goes on, and an image whose picture cannot be found is
  // skipped.
  PicturesReady(world, screen, -1);
  screen_ = screen;
  canvasToWindow_ = CanvasToWindow(screen);
  const std::array<int, 4> vp = CanvasViewport(screen);
  viewport_ = {vp[0], vp[1], vp[2], vp[3]};

  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  // Nothing draws into the letterbox bars, not even the tools parked off screen.
  frame_ = viewport_;
  // area holds left, top, right and bottom. {10, 20, 110, 70} becomes a rect of 100 by 50 at (10,
  // 20). On other renderers the area is ignored and the whole frame is drawn.
  if (area && pixelExact_) {
    // The software renderer's target keeps its pixels: only the area that changed is drawn again.
    const SDL_Rect changed{(*area)[0], (*area)[1], (*area)[2] - (*area)[0], (*area)[3] - (*area)[1]};
    // When the changed area misses the canvas there is nothing to redraw, and the target keeps its
    // pixels.
    if (!SDL_IntersectRect(&viewport_, &changed, &frame_)) return;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // The old pixels are blacked out first, or see-through pictures would pile up on the last
    // frame.
    SDL_RenderFillRect(target_, &frame_);
  } else {
    // Clears the whole target, letterbox bars included.
    SDL_RenderClear(target_);
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  // clip_ mirrors the rect SDL currently has, which lets SetClip skip calls that would change
  // nothing.
  clip_ = frame_;
  SDL_RenderSetClipRect(target_, &clip_);

  eng::BuildDrawList(world, items_);
  for (const eng::DrawItem& item : items_) {
    if (item.groupAlpha <= 0) continue;
    SetClip(item);
    const eng::SceneObject& obj = *item.object;
    // Components are drawn in their stored order, so a later one lies over an earlier one of the
    // same object.
    for (eng::Component* c : obj.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* img = dynamic_cast<const eng::Image*>(c)) DrawImage(obj, *img, item.groupAlpha);
      else if (auto* text = dynamic_cast<const eng::Text*>(c)) DrawText(obj, *text, item.groupAlpha);
      else if (auto* fx = dynamic_cast<const eng::ParticleEffect*>(c)) DrawParticles(*fx, item.groupAlpha);
    }
  }
  // The clip is lifted so that it does not cut whatever is drawn to this target next.
  SDL_RenderSetClipRect(target_, nullptr);
  texts_.EndFrame();
}

void Renderer::SetClip(const eng::DrawItem& item) {
  SDL_Rect want = frame_;
  if (item.clipped) {
    // The clip is in canvas px with y up, as left, bottom, right, top, so the window's top-left
    // corner comes from entries 0 and 3.
    const eng::Vec2 tl = canvasToWindow_.Apply({item.clip[0], item.clip[3]});
    const eng::Vec2 br = canvasToWindow_.Apply({item.clip[2], item.clip[1]});
    SDL_Rect mask{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)), 0, 0};
    // The edges are rounded outwards to keep partly covered pixels: 10.4 to 20.2 becomes x 10 and
    // width 11.
    mask.w = std::max(0, static_cast<int>(std::ceil(br.x)) - mask.x);
    mask.h = std::max(0, static_cast<int>(std::ceil(br.y)) - mask.y);
    // A mask wholly outside the frame becomes an empty rect, which is turned into the off-target
    // clip below.
    if (!SDL_IntersectRect(&frame_, &mask, &want)) want = {frame_.x, frame_.y, 0, 0};
  }
  if (SameRect(want, clip_)) return;
  clip_ = want;
  // SDL treats an empty clip rect as "no clip", so an empty mask gets a rect off the target.
  if (clip_.w <= 0 || clip_.h <= 0) {
    const SDL_Rect nowhere{-10, -10, 1, 1};
    SDL_RenderSetClipRect(target_, &nowhere);
  } else {
    SDL_RenderSetClipRect(target_, &clip_);
  }
}

void Renderer::DrawImage(const eng::SceneObject& obj, const eng::Image& img, float groupAlpha) {
  const float alpha = img.color.a * groupAlpha;
  // A fill amount of 0 hides the image only if it has a fill method; without one the amount does
  // not matter here.
  if (alpha <= 0 || (img.fillMethod != eng::FillMethod::None && img.fillAmount() <= 0)) return;
  const Picture* pic = nullptr;
  if (img.sprite.IsSet()) {
    // A sprite that is set but has no picture draws nothing. An image with no sprite at all goes
    // on and is drawn as a plain coloured box.
    pic = pictures_.Find(img.sprite.id());
    if (!pic) return;
  }
  float brightness = 1;
  // A button that cannot be clicked is drawn darker; its alpha is unchanged.
  if (const auto* button = obj.Get<eng::Button>(); button && !button->Clickable()) brightness = kDimmedBrightness;
  const SDL_Color color = ToSdl(img.color, brightness, groupAlpha);

  LocalRect rect = RectOf(obj.size, obj.pivot);
  // The aspect comes from the picture's pixel size, so an image without a picture keeps its full
  // rect.
  if (pic && img.preserveAspect) rect = PreserveAspect(rect, obj.pivot, static_cast<float>(pic->w), static_cast<float>(pic->h));
  const eng::Affine m = LocalToWindow(screen_, obj.WorldMatrix());
  Source src;
  if (pic) src = {pic->texture, pic->w, pic->h, pic->opaque};
  // A full radial fill falls through to DrawBox, as FillBox returns the whole picture for it.
  if (img.fillMethod == eng::FillMethod::Radial360 && img.fillAmount() < 1) {
    DrawFan(src.texture, m, rect, RadialFan(img.fillOrigin, img.fillAmount()), color);
    return;
  }
  DrawBox(src, m, rect, FillBox(img.fillMethod, img.fillOrigin, img.fillAmount()), color);
}

void Renderer::DrawBox(const Source& src, const eng::Affine& m, LocalRect r, UnitBox box, SDL_Color c) {
  if (box.Empty() || c.a == 0) return;
  // The plain copy needs a texture and straight edges. Turned or sheared pictures and untextured
  // boxes are drawn as two triangles.
  if (src.texture && AxisAligned(m)) {
    CopyBox(src, m, r, box, c);
    return;
  }
  if (src.texture) {
    // The vertices carry the tint here, so the modulation CopyBox may have left on the same
    // texture must be reset, or the tint would apply twice.
    SDL_SetTextureColorMod(src.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(src.texture, 255);
    SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_BLEND);
  }
  const std::array<eng::Vec2, 4> q = QuadCorners(m, r, box);
  // Box y runs up and texture v runs down: the bottom quarter, y 0 to 0.25, is v 0.75 to 1.
  const float u0 = box.x0, u1 = box.x1, v0 = 1 - box.y1, v1 = 1 - box.y0;
  const SDL_Vertex v[4] = {Vertex(q[0], c, u0, v0), Vertex(q[1], c, u1, v0), Vertex(q[2], c, u1, v1),
                           Vertex(q[3], c, u0, v1)};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(target_, src.texture, v, 4, kQuad, 6);
}

void Renderer::CopyBox(const Source& src, const eng::Affine& m, LocalRect r, UnitBox box, SDL_Color c) {
  // The window rect of the whole picture; a fill keeps a part of it.
  const std::array<eng::Vec2, 4> q = QuadCorners(m, r);
  // Opposite corners are enough because the transform is axis-aligned. A mirrored object swaps
  // their order, so the smaller value is taken.
  const float minX = std::min(q[0].x, q[2].x), minY = std::min(q[0].y, q[2].y);
  const float fullW = std::fabs(q[2].x - q[0].x), fullH = std::fabs(q[2].y - q[0].y);
  // q[0] is the picture's own top-left corner, so finding it right of or below q[2] means the
  // picture is mirrored.
  const bool flipX = q[0].x > q[2].x, flipY = q[0].y > q[2].y;
  const bool exact = pixelExact_;
  // On the software renderer everything lands on whole pixels, so a picture kept
  // at the drawn size is copied 1:1 (the quick blitters); elsewhere positions stay exact.
  const float x = exact ? std::round(minX) : minX, y = exact ? std::round(minY) : minY;
  float w = exact ? std::round(fullW) : fullW, h = exact ? std::round(fullH) : fullH;
  if (w <= 0 || h <= 0) return;
  const Picture pic{src.texture, src.w, src.h, src.opaque};
  // A size step a pixel off the drawn size is copied 1:1 (the quick blitters), not rescaled.
  if (exact && box == UnitBox{} && std::fabs(w - static_cast<float>(pic.w)) <= 1 && std::fabs(h - static_cast<float>(pic.h)) <= 1) {
    // A 64 pixel picture drawn at 64.6 rounds to 65 and is put back to 64. Partial fills keep the
    // rounded size.
    w = static_cast<float>(pic.w);
    h = static_cast<float>(pic.h);
  }

  // The kept part in picture fractions, u to the right and v down from the picture's top-left.
  const float u0 = box.x0, u1 = box.x1, v0 = 1 - box.y1, v1 = 1 - box.y0;
  const SDL_Rect from{static_cast<int>(std::lround(u0 * static_cast<float>(pic.w))),
                      static_cast<int>(std::lround(v0 * static_cast<float>(pic.h))),
                      static_cast<int>(std::lround((u1 - u0) * static_cast<float>(pic.w))),
                      static_cast<int>(std::lround((v1 - v0) * static_cast<float>(pic.h)))};
  auto cut = [exact](float v) { return exact ? std::round(v) : v; };
  // Both cut positions are rounded, not the width between them, so a fill's fixed edge stays on
  // the picture's edge as the amount changes.
  const float du0 = cut(u0 * w), du1 = cut(u1 * w), dv0 = cut(v0 * h), dv1 = cut(v1 * h);
  // In a mirrored picture the kept part is measured from the far side. With w 100 and u from 0 to
  // 0.25, it starts at x + 75 and is 25 wide.
  const SDL_FRect to{flipX ? x + w - du1 : x + du0, flipY ? y + h - dv1 : y + dv0, du1 - du0, dv1 - dv0};
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;

  // The tint and blend mode belong to the texture and outlast a draw, so they are set again for
  // every copy.
  SDL_SetTextureColorMod(pic.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(pic.texture, c.a);
  // An opaque picture at full alpha covers what is below it, so blending would cost time and
  // change nothing.
  SDL_SetTextureBlendMode(pic.texture, pic.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0) SDL_RenderCopyF(target_, pic.texture, &from, &to);
  else SDL_RenderCopyExF(target_, pic.texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawFan(SDL_Texture* tex, const eng::Affine& m, LocalRect r, const Fan& fan, SDL_Color c) {
  // A triangle needs two rim points; RadialFan returns none for an empty fill.
  if (fan.count < 2) return;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  // Maps a unit square point into the rect and uses the same point, with y flipped, as its texture
  // position.
  auto at = [&](eng::Vec2 p) { return Vertex(m.Apply({r.x0 + p.x * r.w, r.y0 + p.y * r.h}), c, p.x, 1 - p.y); };
  // Sized for the fullest fan: the centre and 6 rim points, joined by 5 triangles of 3 indices.
  SDL_Vertex v[7];
  int idx[15];
  v[0] = at({0.5f, 0.5f});
  for (int i = 0; i < fan.count; ++i) v[i + 1] = at(fan.rim[static_cast<size_t>(i)]);
  int n = 0;
  for (int i = 1; i < fan.count; ++i) {
    idx[n++] = 0;
    idx[n++] = i;
    idx[n++] = i + 1;
  }
  SDL_RenderGeometry(target_, tex, v, fan.count + 1, idx, n);
}

void Renderer::DrawText(const eng::SceneObject& obj, const eng::Text& text, float groupAlpha) {
  const float alpha = text.color.a * groupAlpha;
  if (alpha <= 0 || text.text.empty() || !texts_.HasFont()) return;
  const eng::Affine m = LocalToWindow(screen_, obj.WorldMatrix());
  const float k = PixelScale(m);  // window pixels per local px
  // Letters are rasterised at their window size, so a font size of 40 at scale 0.75 is made at 30
  // pixels and needs no rescaling to speak of.
  const int px = static_cast<int>(std::lround(text.fontSize * k));
  if (px < 2) return;
  // An object without a width or height passes 0 for it.
  const int wrap = obj.size.x > 0 ? static_cast<int>(std::lround(obj.size.x * k)) : 0;
  const int box = obj.size.y > 0 ? static_cast<int>(std::lround(obj.size.y * k)) : 0;
  // A text being typed out is laid out whole and drawn as far as it is typed.
  const bool typing = text.planned.size() > text.text.size() && text.planned.starts_with(text.text);
  // Laying out the planned text keeps line breaks and alignment still while letters appear; the
  // last argument is how much has been typed.
  const TextPicture* pic = typing ? texts_.Get(text.planned, px, wrap, text.align, text.outline, box, text.text.size())
                                  : texts_.Get(text.text, px, wrap, text.align, text.outline, box);
  if (!pic) return;

  const LocalRect rect = RectOf(obj.size, obj.pivot);
  // The picture is in window pixels and m scales again, so its size is divided back: 300 pixels at
  // scale 1.5 are 200 local px.
  const float w = static_cast<float>(pic->w) / k, h = static_cast<float>(pic->h) / k;
  // Centred unless the alignment says left or right. The offset may be negative when the text is
  // wider than its rect.
  float x0 = rect.x0 + (rect.w - w) / 2;
  if (text.align == eng::TextAlign::Left) x0 = rect.x0;
  else if (text.align == eng::TextAlign::Right) x0 = rect.x0 + rect.w - w;
  const float y0 = rect.y0 + (rect.h - h) / 2;
  const SDL_Color color = ToSdl(text.color, 1, groupAlpha);
  if (pic->outline) {
    // A light text gets a dark rim and a dark text a white one.
    const eng::Color& t = text.color;
    // Green weighs most and blue least: pure yellow gives 0.89 and gets the dark rim, pure blue
    // gives 0.11 and gets the white one.
    const bool light = 0.3f * t.r + 0.59f * t.g + 0.11f * t.b > 0.5f;
    const eng::Color rim = light ? eng::Color{0.231f, 0.165f, 0.290f, t.a} : eng::Color{1, 1, 1, t.a};
    const float ow = static_cast<float>(pic->ow) / k, oh = static_cast<float>(pic->oh) / k;
    // The rim is a picture of its own size, centred on the letters. It goes first so that the fill
    // covers its middle, and it fades with the text's own alpha.
    DrawBox({pic->outline, pic->ow, pic->oh, false}, m, {x0 + (w - ow) / 2, y0 + (h - oh) / 2, ow, oh}, {},
            ToSdl(rim, 1, groupAlpha));
  }
  DrawBox({pic->fill, pic->w, pic->h, false}, m, {x0, y0, w, h}, {}, color);
}

void Renderer::DrawParticles(const eng::ParticleEffect& fx, float groupAlpha) {
  if (fx.alive() == 0) return;
  const Picture* pic = pictures_.Find(ParticleArt(fx).id());
  if (!pic) return;
  // The tint sits in the vertices, so the texture's own modulation is reset first.
  SDL_SetTextureColorMod(pic->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(pic->texture, 255);
  SDL_SetTextureBlendMode(pic->texture, SDL_BLENDMODE_BLEND);
  vertices_.clear();
  indices_.clear();
  // Particle positions are in world units, so they are scaled to canvas px before going to the
  // window.
  const eng::Affine unitsToWindow = canvasToWindow_ * eng::Affine{eng::kPixelsPerUnit, 0, 0, eng::kPixelsPerUnit, 0, 0};
  for (int i = 0; i < fx.alive(); ++i) {
    const eng::Particle& p = fx.particle(i);
    // Fade out over the last third of the life.
    const float left = p.life > 0 ? (p.life - p.age) / (p.life * 0.33f) : 0;
    // With a life of 3 and an age of 2.5, left is 0.5 / 0.99, so about half the alpha remains;
    // before an age of about 2 the clamp holds it at 1. A life of 0 gives 0.
    const SDL_Color c = ToSdl(p.color, 1, groupAlpha * eng::Clamp(left, 0, 1));
    if (c.a == 0) continue;
    const float half = p.size * kParticleUnits / 2;
    const eng::Affine m = unitsToWindow * eng::Affine::Trs(p.pos, p.angle, {1, 1});
    const std::array<eng::Vec2, 4> q = QuadCorners(m, {-half, -half, 2 * half, 2 * half});
    // Skipped particles take no vertices, so the first index comes from the buffer's size and not
    // from i.
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back(Vertex(q[0], c, 0, 0));
    vertices_.push_back(Vertex(q[1], c, 1, 0));
    vertices_.push_back(Vertex(q[2], c, 1, 1));
    vertices_.push_back(Vertex(q[3], c, 0, 1));
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  // The whole effect goes out in one call, as its particles share a texture. Nothing is sent when
  // all of them have faded.
  if (!vertices_.empty())
    SDL_RenderGeometry(target_, pic->texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace fe
