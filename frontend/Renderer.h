#pragma once
// Draws the world into an SDL renderer (a window's or an offscreen surface's):
// every active object in drawing order — its image (sprite, tint, fill,
// rotation, scale, mirroring), its text and its particles — letterboxed into
// the target and clipped by rect masks.
#include <array>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"
#include "frontend/RenderMath.h"
#include "frontend/TextCache.h"
#include "frontend/TextureBank.h"

namespace eng {
class World;
class Image;
class Text;
class ParticleEffect;
struct DrawItem;
class SceneObject;
}  // namespace eng

namespace fe {

// Brightness of a button that cannot be clicked now, so a child sees which tool is ready.
constexpr float kDimmedBrightness = 0.55f;
// World units across of a particle of size 1.
constexpr float kParticleUnits = 0.5f;

class Renderer {
 public:
  // artDir: where the <name>.png pictures are; fontPath: "" draws no texts.
  Renderer(SDL_Renderer* target, std::string artDir, std::string fontPath);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the target and draws the world into `screen` (the target's size in
  // pixels). Does not present. With `area` (x0, y0, x1, y1) a software target
  // is cleared and drawn only there; other targets are drawn whole.
  void Draw(const eng::World& world, const eng::Screen& screen, const std::array<int, 4>* area = nullptr);

  // False while the pictures of a scene that just came in (or of a new window
  // size) are still being decoded; uploads what is decoded for at most
  // budgetSeconds (< 0: waits until all are in). Draw waits for them itself.
  bool PicturesReady(const eng::World& world, const eng::Screen& screen, double budgetSeconds);

  TextureBank& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }

 private:
  void DrawImage(const eng::SceneObject& obj, const eng::Image& img, float groupAlpha);
  void DrawText(const eng::SceneObject& obj, const eng::Text& text, float groupAlpha);
  void DrawParticles(const eng::ParticleEffect& fx, float groupAlpha);
  // Starts loading the pictures of a scene that just came in (or of a new window size).
  void PlanPictures(const eng::World& world, const eng::Screen& screen);
  // What a box is cut from: a picture, a text texture, or nothing (a plain colour).
  struct Source {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
  };
  // A box of the rect; axis-aligned pictures take the quick copy, the rest triangles.
  void DrawBox(const Source& src, const eng::Affine& m, LocalRect r, UnitBox box, SDL_Color c);
  void CopyBox(const Source& src, const eng::Affine& m, LocalRect r, UnitBox box, SDL_Color c);
  void DrawFan(SDL_Texture* tex, const eng::Affine& m, LocalRect r, const Fan& fan, SDL_Color c);
  void SetClip(const eng::DrawItem& item);

  SDL_Renderer* target_;
  TextureBank pictures_;
  TextCache texts_;
  eng::Screen screen_;
  eng::Affine canvasToWindow_;
  SDL_Rect viewport_{};
  SDL_Rect frame_{};  // what this frame draws: the viewport, or the part of it that changed
  SDL_Rect clip_{};
  std::vector<eng::DrawItem> items_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int plannedScene_ = -1;
  eng::Screen plannedScreen_{};
  long namedSerial_ = 0;
  bool pixelExact_ = false;  // software renderer: copies land on whole pixels
};

}  // namespace fe
